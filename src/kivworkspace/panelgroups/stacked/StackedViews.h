#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_ScaledView.h>

namespace kivworkspace::workspace {

class FrameChild;
class StackedWorkspaceFrame;

/// The column of a stacked group's sections. It clips those that are scrolled out.
class KIVWORKSPACE_API FrameChildContainer : public kivui::ui::OS_ViewContainer
{
public:
    FrameChildContainer();

    /// Raises for an index that names no section.
    FrameChild* GetFrameChild(unsigned int index) const;
    int GetTotalHeight() const;

    /// A sum that stops at the greatest height a column can have.
    static int AddHeights(int first, int second);
};

/// The strip below an open section's panel by which the user changes its height.
class KIVWORKSPACE_API FrameChildGripper : public kivui::ui::UI_SubView
{
public:
    explicit FrameChildGripper(FrameChild* section);

    void UI_Draw(quelm::Quelm* drawer) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    bool UI_DoCursor(UI_Node* target, PointT<float> const& point, kivui::ui::ModKeys modKeys) override;

private:
    bool CanResize() const;

    kivcore::utility::WeakRef<FrameChild> mSection;
};

/// The line between two sections.
class KIVWORKSPACE_API FrameChildSeparator : public kivui::ui::UI_SubView
{
public:
    explicit FrameChildSeparator(StackedWorkspaceFrame* frame);

    void UI_Draw(quelm::Quelm* drawer) const override;

private:
    kivcore::utility::WeakRef<StackedWorkspaceFrame> mFrame;
};

/// The space below the last section.
class KIVWORKSPACE_API StackedPanelEmptyRegion : public kivui::ui::UI_SubView
{
public:
    explicit StackedPanelEmptyRegion(StackedWorkspaceFrame* frame);

    void UI_Draw(quelm::Quelm* drawer) const override;

private:
    kivcore::utility::WeakRef<StackedWorkspaceFrame> mFrame;
};

} // namespace kivworkspace::workspace
