#pragma once

#include "support/Input.h"

#include <gmock/gmock.h>

#include <QImage>

namespace test {

/// The base of the tests that use the UI layer. They run on Qt's offscreen platform with two monitors, of 2560 x 1440
/// at the origin and 1280 x 1024 to the right of it, on a manual clock, at UI scale 1. An exception that leaves an
/// event handler fails the test.
class UITest : public testing::Test
{
protected:
    UITest();
    ~UITest() override;

    Pointer mouse;
    Pointer pen{kivui::ui::PointerDevice::kPen};
    Pointer finger{kivui::ui::PointerDevice::kTouch};
    Keyboard keyboard;
};

/// What a node shows, with the windows inside it.
QImage Picture(kivui::ui::UI_Node const& node);

} // namespace test
