#pragma once

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <kivui/controls/UI_NodeBuilder.h>

#include <optional>

namespace kivui::controls {
class UI_ControlChangedMessage;
class UI_InteractiveControlChangedMessage;
} // namespace kivui::controls

namespace kivworkspace::sharedui {

/// Asks the user for a theme file and loads it. Answers its path, which is empty when the user cancels.
KIVWORKSPACE_API std::u16string LoadThemeFileFromDialog(kivui::ui::UI_Node* parent);

/// Reads a theme file into the application's theme, and has everything repainted. A file that is not a sound theme
/// raises a `kivcore::xml::ParseError` and changes nothing. An empty path does nothing.
KIVWORKSPACE_API void ReloadThemeFile(std::u16string path);

/// A tool for tuning the theme while the application runs: it loads a theme file, sets or flashes one colour, and
/// changes the font. It writes no file.
class KIVWORKSPACE_API ThemeColorEditorPanel : public workspace::TabPanel
{
public:
    ThemeColorEditorPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                          std::u16string const& label, kivui::ui::OS_EventFunction eventFunction);
    ~ThemeColorEditorPanel() override;

    static std::string GetTabType() { return "KIV_ThemeColorEditor"; }

    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    /// Raises when the view has no control of that id and class.
    template <typename Control>
    Control& Get(std::string const& id) const;
    void ConnectControls();
    void UpdateControls();
    float GetFieldValue(std::string const& field) const;

    /// Nothing unless the index field names a colour of the theme.
    std::optional<kivui::ui::ThemeColor> GetColorIndex() const;
    bool IsGrayscale() const;
    void UpdateCurrentColorTrack();
    void FlashColorIndex();

    void ColorIndexHotTextChanged(kivui::controls::UI_InteractiveControlChangedMessage* message);
    void ColorHotTextChanged(kivui::controls::UI_InteractiveControlChangedMessage* message);
    void ColorRadioButtonChanged();
    void LoadButtonChanged();
    void ReloadButtonChanged();
    void FlashButtonChanged();
    void ChangeFontButtonChanged();

    /// Empty until a file has been loaded.
    std::u16string mThemeFilePath;
    kivui::controls::UI_NodeBuilder::NodesByID mControls;
    kivcore::utility::SlotList<void(kivui::controls::UI_ControlChangedMessage*)> mChangeSlots;
    kivcore::utility::SlotList<void(kivui::controls::UI_InteractiveControlChangedMessage*)> mInteractiveSlots;
};

class KIVWORKSPACE_API ThemeColorEditorPanel_TabCreator : public workspace::TabCreator
{
public:
    ThemeColorEditorPanel_TabCreator() : TabCreator(ThemeColorEditorPanel::GetTabType()) {}

    intrusive_ptr<workspace::TabPanel> CreateTabPanel(workspace::Workspace* workspace,
                                                      workspace::WorkspaceFrameBase* frame) const override;
};

} // namespace kivworkspace::sharedui
