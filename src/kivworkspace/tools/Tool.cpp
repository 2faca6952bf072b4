/*
 * Holds what a tool shows: its texts, tool tip width and picture name. A new hint or width is
 * passed on to the button that holds the tool, if there is one, and the button then reads text and
 * width back from its selected tool. The bitmap's name depends on that button as well.
 */
#include <kivworkspace/tools/Tool.h>

#include <kivworkspace/tools/ToolPictureButton.h>

#include <kivcore/config/Localizer.h>

namespace kivworkspace::sharedui {

namespace {

constexpr char kHintFormat[] = "$$$/kivworkspace/sharedui/Tools/ToolButton/ToolTipHintFormatStringNoShortcut=@0: @1";
constexpr char kShortcutFormat[] = "$$$/kivworkspace/sharedui/Tools/ToolButton/ToolTipFormatString=@0 (@1)";
constexpr char kFullFormat[] = "$$$/kivworkspace/sharedui/Tools/ToolButton/ToolTipHintFormatString=@0: @1 (@2)";

} // namespace

Tool::Tool(int id, std::u16string const& name, std::string const& baseImageName, quelm::ImageFileType imageType)
    : mID(id), mName(name), mBaseImageName(baseImageName), mImageType(imageType)
{}

void Tool::SetToolTipHintString(std::u16string const& hint)
{
    mHint = hint;
    UpdateToolTip();
}

void Tool::SetToolTipWidth(int width)
{
    mToolTipWidth = width;
    UpdateToolTip();
}

std::u16string Tool::GetToolTipString() const
{
    using kivcore::config::WideLocalizedString;
    if (mShortcut.empty())
        return mHint.empty() ? mName : WideLocalizedString(kHintFormat, {mName, mHint});
    return mHint.empty() ? WideLocalizedString(kShortcutFormat, {mName, mShortcut})
                         : WideLocalizedString(kFullFormat, {mName, mHint, mShortcut});
}

std::string Tool::GetPNGName(kivui::skins::core::ControlStateFlags state) const
{
    // A tool without a button, or with a spring-loaded one, gets "_N" even when the state is down.
    // A latched button in a dark theme turns "Brush" into "Brush_S_D".
    bool const latched = state.Test(kivui::skins::core::ControlState::kDown) && mButton && !mButton->IsSpringLoaded();
    bool const onDark = kivui::ui::GetIconType() == kivui::ui::IconType::kForDarkTheme;
    return GetBaseImageName() + (latched ? "_S" : "_N") + (onDark ? "_D" : "");
}

void Tool::UpdateToolTip()
{
    // The button reads its selected tool, so a change to another of its tools leaves the tip as it
    // is.
    if (mButton)
        mButton->UpdateToolTip();
}

} // namespace kivworkspace::sharedui
