#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/utility/RefCountedObject.h>
#include <kivui/skins/core/ControlState.h>
#include <quelm/Supplier.h>

namespace kivworkspace::sharedui {

class ToolPictureButton;

/// One command that the host offers in its tools tab. A `ToolPictureButton` shows it; the tool may outlive its button.
class KIVWORKSPACE_API Tool : public kivcore::utility::RefCountedObject
{
public:
    /// The image is a resource of the button's resource manager: an SVG of that very name, or the bitmaps that
    /// `GetPNGName` names.
    Tool(int id, std::u16string const& name, std::string const& baseImageName, quelm::ImageFileType imageType);

    int GetID() const { return mID; }
    std::u16string const& GetName() const { return mName; }

    /// Only a text to show: the host binds the key. The button's tool tip has it from its next change on.
    void SetShortcutString(std::u16string const& shortcut) { mShortcut = shortcut; }
    std::u16string const& GetShortcutString() const { return mShortcut; }

    void SetToolTipHintString(std::u16string const& hint);
    std::u16string const& GetToolTipHintString() const { return mHint; }
    /// A width above 0 is where the tool tip wraps.
    void SetToolTipWidth(int width);
    int GetToolTipWidth() const { return mToolTipWidth; }
    /// "Name: hint (shortcut)", less the parts that are empty.
    std::u16string GetToolTipString() const;

    virtual std::string GetBaseImageName() const { return mBaseImageName; }
    virtual quelm::ImageFileType GetImageType() const { return mImageType; }
    std::string const& GetBasePNGName() const { return mBaseImageName; }
    /// The base name, then "_S" while the button is latched down or else "_N", then "_D" in a dark theme.
    std::string GetPNGName(kivui::skins::core::ControlStateFlags state) const;

protected:
    void UpdateToolTip();
    void SetParentButton(ToolPictureButton* button) { mButton = button; }

private:
    friend class ToolPictureButton;

    int mID;
    std::u16string mName;
    std::u16string mShortcut;
    std::u16string mHint;
    int mToolTipWidth = 0;
    std::string mBaseImageName;
    quelm::ImageFileType mImageType;
    /// The button clears it when it is destroyed.
    ToolPictureButton* mButton = nullptr;
};

} // namespace kivworkspace::sharedui
