#pragma once

#include <kivworkspace/layout/LayoutManagerHostInterface.h>

namespace kivworkspace::workspace {

/// Holds back a window's immediate repaints, so that a change of several steps shows as one. Suspensions nest, and the
/// window has to outlive them.
class [[nodiscard]] ScopedRedrawSuspension
{
public:
    explicit ScopedRedrawSuspension(LayoutManagerHostInterface& window) : mWindow(window)
    {
        mWindow.SuspendRedraws(true);
    }
    ~ScopedRedrawSuspension() { mWindow.SuspendRedraws(false); }

    ScopedRedrawSuspension(ScopedRedrawSuspension const&) = delete;
    ScopedRedrawSuspension& operator=(ScopedRedrawSuspension const&) = delete;

private:
    LayoutManagerHostInterface& mWindow;
};

} // namespace kivworkspace::workspace
