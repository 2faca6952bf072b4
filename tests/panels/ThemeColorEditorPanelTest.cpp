/*
 * Works the theme colour editor through its own controls and checks that the theme in use, and
 * with it the drawn windows, follows. Load answers the modal file dialog, Enter types a number
 * into a field, and ShownColor reads a pixel of another panel. Tests with input that must be
 * refused copy the theme first and compare it afterwards. The theme belongs to the whole process,
 * so the fixture ends it after each test.
 */
#include "support/ScratchFolder.h"
#include "support/docking/PanelTest.h"

#include <kivworkspace/panels/ThemeColorEditorPanel.h>

#include <kivcore/xml/DocumentParser.h>
#include <kivui/controls/widgets/UI_HotTextNumber.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/themes/KeyframeThemeEditor.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

namespace test {
namespace {

using namespace kivui::ui;
using namespace kivworkspace::sharedui;
using kivui::controls::UI_HotTextNumber;
using testing::HasSubstr;

// As a number this is 5000004, the id that kRedPanels sets.
constexpr ThemeColor kPanelColor = ThemeColor::kV5ContentBackground;
constexpr char kRedPanels[] = R"(<color id="5000004"><key at="0" hue="0" saturation="1" brightness="1"/>)"
                              R"(<key at="1" brightness="1"/></color>)";

std::string ThemeOf(std::string const& colors)
{
    return "<theme version=\"1\">\n" + colors + "\n</theme>";
}

class ThemeEditor : public PanelTest
{
protected:
    ~ThemeEditor() override
    {
        // Without this the next test would start with the colours that this one loaded. Windows
        // are told afterwards, so that they no longer use the old theme.
        Theme::Terminate();
        Theme::NotifyThemeChanged();
    }

    // The result refers to the theme in use, so a test that wants to compare later has to copy it.
    // Another type of theme makes the cast throw.
    static KeyframeThemeEditor& GetTheme() { return dynamic_cast<KeyframeThemeEditor&>(Theme::Get()); }

    UI_Node& Control(std::string const& id) const
    {
        // The id has to be that of a node in the panel, because the search result is dereferenced
        // at once.
        auto const nodes = NodesOf<UI_Node>(panel);
        return **std::ranges::find(nodes, id, &UI_Node::UI_GetNodeID);
    }

    std::vector<std::string> EnabledFields() const
    {
        std::vector<std::string> ids;
        for (UI_HotTextNumber const* const field : NodesOf<UI_HotTextNumber>(panel))
            if (!field->UI_IsDisabled())
                ids.push_back(field->UI_GetNodeID());
        return ids;
    }

    /// Without a text the dialog is cancelled.
    void Load(std::optional<std::string> const& text)
    {
        // The click below does not return while the modal dialog is open. A timer without an
        // interval still fires in the dialog's own event loop, and its callback does nothing until
        // the active modal widget is a file dialog.
        QTimer answer;
        answer.callOnTimeout([&] {
            if (auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            {
                folder.Write("theme.xml", text.value_or(""));
                dialog->findChild<QWidget*>("fileNameEdit")->setProperty("text", (folder / "theme.xml").c_str());
                // QFileDialog makes accept protected but QDialog has it public, hence the cast;
                // the call is virtual and still reaches the file dialog.
                text ? static_cast<QDialog*>(dialog)->accept() : dialog->reject();
            }
        });
        answer.start();
        mouse.Click(CenterOf(Control("LoadThemeFileButton")));
        // The dialog took the focus, and later key presses need it back in the application window.
        appWindow->activateWindow();
        Settle();
    }

    void Enter(std::string const& id, std::string const& number)
    {
        mouse.Click(CenterOf(Control(id)));
        // Selecting everything first lets the typed number replace the old one instead of being
        // added to it.
        keyboard.Press(Qt::Key_Control);
        keyboard.Hit(Qt::Key_A);
        keyboard.Release(Qt::Key_Control);
        keyboard.Type(number);
        keyboard.Hit(Qt::Key_Return);
    }

    QColor ShownColor() const { return OnScreen(PanelOf("A")).pixelColor(100, 100); }

    ScratchFolder folder;
    ThemeColorEditorPanel& panel = Open<ThemeColorEditorPanel>(std::make_unique<ThemeColorEditorPanel_TabCreator>());
};

TEST_F(ThemeEditor, AFileAndThenEachChangedFieldRepaintTheApplication)
{
    Load(std::nullopt);
    EXPECT_THAT(EnabledFields(), testing::IsEmpty());

    Load(ThemeOf(kRedPanels));
    EXPECT_EQ(ShownColor(), Qt::red);
    EXPECT_THAT(EnabledFields(), testing::ElementsAre("TextColorIndexHotText", "VHotText", "AHotText"));

    Enter("TextColorIndexHotText", "5000004");
    Enter("VHotText", "20");
    // A value of 20 percent gives 0.2 * 255 = 51 in all three channels.
    EXPECT_EQ(ShownColor(), QColor(51, 51, 51));

    mouse.Click(Control("ColorRadioButton").UI_GetGlobalRect().Origin() + PointT<int>(7, 7));
    // Switching to the colour fields must not change the colour by itself.
    EXPECT_EQ(ShownColor(), QColor(51, 51, 51));
    Enter("HHotText", "240");
    Enter("SHotText", "100");
    Enter("BHotText", "100");
    EXPECT_EQ(ShownColor(), Qt::blue);

    mouse.Click(CenterOf(Control("ReloadThemeFileButton")));
    // Reloading reads the file again and drops the edits made in the fields.
    EXPECT_EQ(ShownColor(), Qt::red);
}

TEST_F(ThemeEditor, AFlashShowsAndLeavesTheTrackAsItWas)
{
    Load(ThemeOf(kRedPanels));
    KeyframeThemeEditor const before = GetTheme();
    std::vector<QColor> shown;
    // Declared after shown and so destroyed before it. The lambda refers to shown, and the
    // fixture's destructor announces another theme change after this body has ended.
    kivcore::utility::SlotList<void()> listeners;
    InstallThemeChangedFunction(ConnectSlot(listeners, [&] { shown.push_back(ShownColor()); }));

    // The field gets 5000003.5, which has to be rounded to 5000004. Cut off to 5000003 it would
    // miss the panels' colour, and no flash would be seen.
    dynamic_cast<UI_HotTextNumber&>(Control("TextColorIndexHotText")).SetValue(static_cast<int>(kPanelColor) - 0.5);
    mouse.Click(CenterOf(Control("FlashThemeFileButton")));
    EXPECT_THAT(shown, testing::ElementsAre(QColor(Qt::red), QColor(128, 255, 0)));
    EXPECT_EQ(ShownColor(), Qt::red);
    EXPECT_TRUE(GetTheme() == before);
}

TEST_F(ThemeEditor, AnUnknownIndexChangesNothing)
{
    Load(ThemeOf(kRedPanels));
    KeyframeThemeEditor const before = GetTheme();

    // The second is the panels' colour plus 2 to the 32nd.
    for (auto const& [index, value] : {std::pair("7", "10"), std::pair("4299967300", "30")})
    {
        // Cut to 32 bits, 4299967300 would become 5000004, and the 30 would land in the panels'
        // colour.
        Enter("TextColorIndexHotText", index);
        Enter("VHotText", value);
        EXPECT_TRUE(GetTheme() == before) << index;
    }
}

TEST_F(ThemeEditor, ADamagedFileGivesAMessageAndLeavesTheThemeAsItWas)
{
    KeyframeThemeEditor const before = GetTheme();
    std::string message;
    UI_NodeManager::Get().SetErrorHandler([&](std::string const& text) { message = text; });

    std::string const red = kRedPanels;
    std::pair<std::string, std::string> const cases[] = {
        {"", "theme.xml, line 1"},
        {ThemeOf(red).substr(0, 100), "theme.xml, line 2"},
        {"<html/>", "no <html>"},
        {"<theme version='2'/>", "unknown version"},
        {ThemeOf(red + "\n<color id='20'><key at='0' brightness='1,5'/></color>"), "line 3: \"brightness\" must be"},
        {ThemeOf(red + "<color id='20'><key at='nan' brightness='1'/></color>"), "\"at\" must be"},
        {ThemeOf(red + "<color id='4294967316'/>"), "\"id\" must be"},
        {ThemeOf(red + "<color id='20'/>"), "has no key"}};
    for (auto const& [text, expected] : cases)
    {
        Load(text);
        // The exchange empties the message, so a case cannot pass with the text of the one before.
        EXPECT_THAT(std::exchange(message, {}), HasSubstr(expected));
        EXPECT_TRUE(GetTheme() == before) << text;
    }
    EXPECT_THAT(EnabledFields(), testing::IsEmpty());
    EXPECT_THROW(ReloadThemeFile((folder / "absent.xml").u16string()), kivcore::xml::ParseError);
}

TEST_F(ThemeEditor, OnlyAnInstalledFontIsTaken)
{
    using kivui::dialogs::UI_MessageBox;
    std::u16string name;
    std::vector<std::u16string> cautions;
    kivui::dialogs::ScopedMessageBoxResponder const responder([&](UI_MessageBox& box) {
        // A box with an input is the question for the font name; one without is the caution that
        // is collected.
        box.GetInput() ? box.SetInput(name) : cautions.push_back(box.GetText());
        return UI_MessageBox::Response::kAccepted;
    });

    for (char16_t const* const typed : {u"DejaVu Serif", u"No Such Font"})
    {
        name = typed;
        mouse.Click(CenterOf(Control("ChangeFontButton")));
        // The second round expects the font of the first, because a refused name must leave the
        // current font in place.
        EXPECT_EQ(GetFontName(FontID::kSmall), u"DejaVu Serif");
    }
    EXPECT_THAT(cautions, testing::ElementsAre(u"Unable to load font."));
}

} // namespace
} // namespace test
