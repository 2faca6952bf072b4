#include <kivworkspace/panels/ThemeColorEditorPanel.h>

#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/controls/widgets/UI_HotTextNumber.h>
#include <kivui/controls/widgets/UI_RadioButton.h>
#include <kivui/dialogs/OS_FileOpenDialog.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/themes/KeyframeThemeParser.h>
#include <kivui/ui/Casts.h>
#include <kivui/ui/Scheduler.h>

#include <functional>
#include <limits>

namespace kivworkspace::sharedui {

namespace {

using namespace kivui::controls;
using kivui::ui::FontID;
using kivui::ui::KeyframeThemeEditor;
using kivui::ui::Theme;
using kivui::ui::ThemeColor;

constexpr int kGrayscaleIndex = 0;
constexpr float kPercent = 100;
constexpr double kFlashSeconds = 0.2;
constexpr KeyframeThemeEditor::KeyValue kFlashColor{.hue = 90, .saturation = 1, .brightness = 1, .hold = true};

/// A number field with its label; their ids are the name with "HotText" and with "StaticText" after it.
struct ColorField
{
    char const* name;
    double initialValue;
    bool forGrayscale = false;
    bool forColor = false;
};

constexpr ColorField kColorFields[] = {{.name = "V", .initialValue = 100, .forGrayscale = true},
                                       {.name = "H", .initialValue = 180, .forColor = true},
                                       {.name = "S", .initialValue = 50, .forColor = true},
                                       {.name = "B", .initialValue = 50, .forColor = true},
                                       {.name = "A", .initialValue = 100, .forGrayscale = true, .forColor = true}};

KeyframeThemeEditor& GetThemeEditor()
{
    return dynamic_cast<KeyframeThemeEditor&>(Theme::Get());
}

void ApplyThemeEdits()
{
    Theme::Get().Update();
    Theme::NotifyThemeChanged();
}

void SetOnlyKey(ThemeColor id, KeyframeThemeEditor::KeyValue const& key)
{
    KeyframeThemeEditor& editor = GetThemeEditor();
    editor.ClearColorKeyValue(id);
    editor.SetColorKeyValue(id, editor.GetBrightness(), key);
    ApplyThemeEdits();
}

} // namespace

std::u16string LoadThemeFileFromDialog(kivui::ui::UI_Node* parent)
{
    kivui::dialogs::OS_FileOpenDialog dialog(parent, {u"XML Files (*.xml)", u"xml"});
    dialog.SetWindowTitle(u"Load Theme Colors");
    auto const file = dialog.RunModal();
    std::u16string path = file ? file->FullPath() : std::u16string();
    ReloadThemeFile(path);
    return path;
}

void ReloadThemeFile(std::u16string path)
{
    if (path.empty())
        return;

    kivui::ui::KeyframeThemeParser handler(GetThemeEditor());
    kivcore::xml::GetParser(handler).ParseFile(kivcore::filesupport::File(path).Path());
    ApplyThemeEdits();
}

intrusive_ptr<workspace::TabPanel>
ThemeColorEditorPanel_TabCreator::CreateTabPanel(workspace::Workspace* workspace,
                                                 workspace::WorkspaceFrameBase* frame) const
{
    std::u16string label = u"Theme Color Test";
    workspace::TabPanel::TransformDisplayName(label);
    return new ThemeColorEditorPanel(workspace, frame, label, /*eventFunction=*/nullptr);
}

template <typename Control>
Control& ThemeColorEditorPanel::Get(std::string const& id) const
{
    auto const found = mControls.find(id);
    return *kivui::ui::CheckedDynamicCast<Control>(found == mControls.end() ? nullptr : found->second.get());
}

ThemeColorEditorPanel::ThemeColorEditorPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                                             std::u16string const& label, kivui::ui::OS_EventFunction eventFunction)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, GetTabType(), label, eventFunction)
{
    ConstructionGuard const guard(*this);
    auto const root = UI_NodeBuilder::LoadViewFromXML(*workspace->GetResourceManager(), "ThemeColorEditor", mControls);
    ConnectControls();
    ChildPushBack(root);
    UpdateControls();
    root->UI_Show(true);
}

ThemeColorEditorPanel::~ThemeColorEditorPanel() = default;

void ThemeColorEditorPanel::ConnectControls()
{
    using Action = void (ThemeColorEditorPanel::*)();
    auto const onClick = [this](UI_ControlView& control, Action action) {
        mChangeSlots.Insert(control.NotifyWhenChanged([this, action](UI_ControlChangedMessage*) {
            // The panel may be closed while one of its dialogs is up.
            auto const held = kivui::ui::HoldNode(this);
            (this->*action)();
        }));
    };
    auto const onEdit = [this](UI_HotTextNumber& field, auto handler) {
        mInteractiveSlots.Insert(field.NotifyWhenChangedInteractively(std::bind_front(handler, this)));
    };

    onClick(Get<UI_TextButton>("LoadThemeFileButton"), &ThemeColorEditorPanel::LoadButtonChanged);
    onClick(Get<UI_TextButton>("ReloadThemeFileButton"), &ThemeColorEditorPanel::ReloadButtonChanged);
    onClick(Get<UI_TextButton>("FlashThemeFileButton"), &ThemeColorEditorPanel::FlashButtonChanged);
    onClick(Get<UI_TextButton>("ChangeFontButton"), &ThemeColorEditorPanel::ChangeFontButtonChanged);
    onEdit(Get<UI_HotTextNumber>("TextColorIndexHotText"), &ThemeColorEditorPanel::ColorIndexHotTextChanged);

    Get<UI_RadioGroup>("ColorTypeRadioGroup").SetIndex(kGrayscaleIndex);
    for (char const* const id : {"GrayscaleRadioButton", "ColorRadioButton"})
        onClick(Get<UI_RadioButton>(id), &ThemeColorEditorPanel::ColorRadioButtonChanged);

    for (ColorField const& field : kColorFields)
    {
        auto& number = Get<UI_HotTextNumber>(field.name + std::string("HotText"));
        number.SetValue(field.initialValue);
        onEdit(number, &ThemeColorEditorPanel::ColorHotTextChanged);
    }
}

void ThemeColorEditorPanel::UpdateControls()
{
    auto const enableField = [this](std::string const& name, bool enable) {
        Get<UI_StaticText>(name + "StaticText").UI_SetEnabled(enable);
        Get<UI_HotTextNumber>(name + "HotText").UI_SetEnabled(enable);
    };

    Get<UI_StaticText>("ThemeFilePathStaticText").SetValue(mThemeFilePath);
    bool const loaded = !mThemeFilePath.empty();
    for (char const* const id : {"ReloadThemeFileButton", "FlashThemeFileButton", "ColorTypeRadioGroup"})
        Get<UI_ControlView>(id).UI_SetEnabled(loaded);
    enableField("TextColorIndex", loaded);
    for (ColorField const& field : kColorFields)
        enableField(field.name, loaded && (IsGrayscale() ? field.forGrayscale : field.forColor));
}

void ThemeColorEditorPanel::UI_SizeChanged(RectT<float> const& rect)
{
    if (UI_Node* const root = ChildGet(0))
        root->UI_SetLocalRectF(UI_GetUnscaledRect());
    TabPanel::UI_SizeChanged(rect);
}

float ThemeColorEditorPanel::GetFieldValue(std::string const& field) const
{
    return static_cast<float>(Get<UI_HotTextNumber>(field + "HotText").GetValue());
}

bool ThemeColorEditorPanel::IsGrayscale() const
{
    return Get<UI_RadioGroup>("ColorTypeRadioGroup").GetIndex() == kGrayscaleIndex;
}

std::optional<ThemeColor> ThemeColorEditorPanel::GetColorIndex() const
{
    double const index = std::floor(Get<UI_HotTextNumber>("TextColorIndexHotText").GetValue() + 0.5);
    if (!(index >= 0 && index <= std::numeric_limits<int>::max()))
        return std::nullopt;

    ThemeColor const id{static_cast<int>(index)};
    return GetThemeEditor().HasColor(id) ? std::optional(id) : std::nullopt;
}

void ThemeColorEditorPanel::UpdateCurrentColorTrack()
{
    std::optional<ThemeColor> const id = GetColorIndex();
    if (!id)
        return;

    KeyframeThemeEditor::KeyValue key{.brightness = GetFieldValue(IsGrayscale() ? "V" : "B") / kPercent,
                                      .alpha = GetFieldValue("A") / kPercent};
    if (!IsGrayscale())
    {
        key.hue = GetFieldValue("H");
        key.saturation = GetFieldValue("S") / kPercent;
    }
    SetOnlyKey(*id, key);
}

void ThemeColorEditorPanel::FlashColorIndex()
{
    std::optional<ThemeColor> const id = GetColorIndex();
    if (!id)
        return;

    kivcore::utility::ScopeExit const restore([&, track = GetThemeEditor().GetColorTrack(*id)] {
        GetThemeEditor().SetColorTrack(*id, track);
        ApplyThemeEdits();
        GetWorkspace()->UpdateNowTopLevelWindows();
    });
    SetOnlyKey(*id, kFlashColor);
    GetWorkspace()->UpdateNowTopLevelWindows();
    kivui::ui::scheduler::Block(kFlashSeconds);
}

void ThemeColorEditorPanel::ColorIndexHotTextChanged(UI_InteractiveControlChangedMessage* message)
{
    if (message->GetChangeMessage() == ChangeMessage::kChange)
        FlashColorIndex();
}

void ThemeColorEditorPanel::ColorHotTextChanged(UI_InteractiveControlChangedMessage* message)
{
    if (message->GetChangeMessage() == ChangeMessage::kChange)
        UpdateCurrentColorTrack();
}

void ThemeColorEditorPanel::ColorRadioButtonChanged()
{
    UpdateControls();
}

void ThemeColorEditorPanel::LoadButtonChanged()
{
    if (std::u16string const path = LoadThemeFileFromDialog(this); !path.empty())
        mThemeFilePath = path;
    UpdateControls();
}

void ThemeColorEditorPanel::ReloadButtonChanged()
{
    ReloadThemeFile(mThemeFilePath);
}

void ThemeColorEditorPanel::FlashButtonChanged()
{
    if (!mThemeFilePath.empty())
        FlashColorIndex();
}

void ThemeColorEditorPanel::ChangeFontButtonChanged()
{
    constexpr char16_t kTitle[] = u"Change Font Name";

    std::u16string name = Theme::Get().GetFontName(FontID::kControl);
    if (!kivui::dialogs::SimpleInputBox(kTitle, u"Font Name", name, this))
        return;
    if (!UI_GetDrawSupplier()->HasFont(name))
        return kivui::dialogs::messagebox::ShowCaution(kTitle, u"Unable to load font.", this);

    for (FontID const id : {FontID::kControl, FontID::kHeading, FontID::kSmall})
        Theme::Get().SetFontName(id, name);
    Theme::NotifyThemeChanged();
}

} // namespace kivworkspace::sharedui
