/*
 * Checks how themes and skin sets arrive at the colours, fonts and skins in use: blending along a
 * track of brightness keys, contrast of text, inheritance from parent nodes and parent sets, and
 * the palette and font of Qt's application. The theme and the default skin set are shared by the
 * whole process, so the fixture's destructor puts both back after a test.
 */
#include "support/UITest.h"

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/skins/core/ButtonSkin.h>
#include <kivui/themes/KeyframeThemeEditor.h>
#include <kivui/themes/qt/QtTheme.h>

#include <quelm/qt/PainterQuelm.h>

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace {

using namespace kivui;
using namespace kivui::skins::core;
using quelm::ColorRGBA;
using ui::Theme;

class Looks : public test::UITest
{
protected:
    ~Looks() override
    {
        Theme::Terminate();
        SkinManager::SetDefaultSet(kV5SetName);
    }
};

// Relative luminance with a plain power of 2.2 for the sRGB curve. Green weighs most and blue
// least, as they do to the eye.
double Luminance(ColorRGBA const& color)
{
    return 0.2126 * std::pow(color.red, 2.2) + 0.7152 * std::pow(color.green, 2.2) + 0.0722 * std::pow(color.blue, 2.2);
}

TEST_F(Looks, AColourBlendsBetweenItsKeysUnlessAKeyHolds)
{
    ui::KeyframeThemeEditor theme;
    auto const id = ui::ThemeColor::kFocusBand;
    theme.SetColorTrack(id, {{0.25f, {.hue = 0, .saturation = 1, .brightness = 1}},
                             {0.5f, {.hue = 240, .saturation = 1, .brightness = 1, .hold = true}},
                             {0.75f, {.hue = 120, .saturation = 0.5f, .brightness = 1, .alpha = 0.5f}}});

    // Before the first key its colour holds, so 0 is red. 0.375 lies halfway between the keys at
    // 0.25 and 0.5 and gives half red and half blue, mixed as RGB and not by way of the hues
    // between. 0.7 is still blue, since that key holds until the next. 9 is past the end and takes
    // the last key, with its alpha.
    for (auto const& [brightness, expected] : {std::pair(0.0f, ColorRGBA(1, 0, 0)),
                                               {0.375f, {0.5f, 0, 0.5f}},
                                               {0.7f, {0, 0, 1}},
                                               {9.0f, {0.5f, 1, 0.5f, 0.5f}}})
    {
        theme.SetBrightness(brightness);
        EXPECT_EQ(theme.GetColor(id), expected) << brightness;
    }

    theme.ClearColorKeyValue(id);
    theme.Update();
    // Clearing takes away the value and not the entry: the theme still knows the colour but
    // answers with a default one.
    EXPECT_TRUE(theme.HasColor(id));
    EXPECT_EQ(theme.GetColor(id), ColorRGBA());
}

TEST_F(Looks, TextIsLegibleAtEveryBrightnessInBothSets)
{
    for (char const* set : {kV4SetName, kV5SetName})
    {
        SkinManager::SetDefaultSet(set);
        for (int percent = 0; percent <= 100; ++percent)
        {
            Theme::Get().SetBrightness(static_cast<float>(percent) / 100);
            double const text = Luminance(utilities::GetRoleColor(ColorRole::kText)) + 0.05;
            for (auto role : {ColorRole::kContentBackground, ColorRole::kFieldBackground, ColorRole::kMenuBackground})
            {
                double const ground = Luminance(utilities::GetRoleColor(role)) + 0.05;
                // The contrast ratio of WCAG, lighter over darker with 0.05 added to both, which
                // has to reach 4.5 for ordinary text. Which of the two is lighter depends on the
                // theme, so a wrong IsLight gives a ratio below 1 and fails too.
                ASSERT_GE(Theme::Get().IsLight() ? ground / text : text / ground, 4.5) << set << ' ' << percent;
            }
        }
    }
}

TEST_F(Looks, NodesInheritThemeAndSkinSetUnlessTheyHaveTheirOwn)
{
    auto const parent = MakeRef<ui::UI_SubView>();
    auto const child = MakeRef<ui::UI_SubView>();
    parent->ChildPushBack(child);
    EXPECT_EQ(&child->GetTheme(), &Theme::Get());
    EXPECT_EQ(child->GetSkinSet()->GetName(), "V5");

    parent->SetThemeName(Theme::kLightName);
    parent->SetSkinSetName("V4");
    // An unknown name does not count as a choice of its own, so the child goes on to inherit V4
    // from its parent.
    child->SetSkinSetName("No such set");
    EXPECT_TRUE(child->GetTheme().IsLight());
    EXPECT_EQ(child->GetSkinSet()->GetName(), "V4");

    child->SetThemeName(Theme::kDarkName);
    child->SetSkinSetName("V5");
    EXPECT_FALSE(child->GetTheme().IsLight());
    EXPECT_EQ(child->GetSkinSet()->GetName(), "V5");
}

TEST_F(Looks, ASkinComesFromTheMapOrTheSetOrItsParents)
{
    using controls::UI_Button;
    SkinMap classic;
    AddSkinToMap<UI_Button>(classic, *GetSkinForControl<UI_Button>(SkinManager::RetrieveSet("V4")));
    // Has no skins of its own yet and answers with those of its parent, V5. A map passed along
    // with the set comes before the set, and skins added to the set come before its parent's.
    SkinSet own("Own", {}, SkinManager::RetrieveSet("V5"));

    EXPECT_EQ(GetSkinForControl<UI_Button>(&own)->GetSkinName(), "V5ButtonSkin");
    EXPECT_EQ(GetSkinForControl<UI_Button>(&own, &classic)->GetSkinName(), "V4ButtonSkin");
    own.AddSkinsToSet(classic);
    EXPECT_EQ(GetSkinForControl<UI_Button>(&own)->GetSkinName(), "V4ButtonSkin");

    // Without skins and without a parent there is no skin to find, and the background falls back
    // to V4's colour.
    SkinSet const bare("Bare", {}, nullptr);
    EXPECT_EQ(GetSkinForControl<UI_Button>(&bare), nullptr);
    EXPECT_EQ(utilities::GetContentBackgroundColorID(&bare), ui::ThemeColor::kV4ContentBackground);

    EXPECT_THROW(SkinManager::RegisterSet("V4", {}, ""), std::invalid_argument);
    EXPECT_THROW(SkinManager::RegisterSet("Orphan", {}, "No such set"), std::invalid_argument);
    // The refused registration above left nothing behind, so the name is still unknown.
    EXPECT_THROW(SkinManager::SetDefaultSet("Orphan"), std::invalid_argument);
}

TEST_F(Looks, StockWidgetsFollowTheThemeAndTheSkinSet)
{
    qt::ApplyThemeToApplication();
    // Asks for the palette anew at each call, as every step below replaces it.
    auto const windowColor = [] { return QApplication::palette().color(QPalette::Window); };
    QColor const dark = windowColor();
    EXPECT_EQ(dark, quelm::qt::ToQColor(ui::GetColor(ui::ThemeColor::kV5ContentBackground)));

    Theme::Get().SetBrightness(Theme::kLightBrightness);
    Theme::Get().SetFontName(ui::FontID::kControl, u"Another Family");
    // The new brightness and font are announced here, before the application is checked for them.
    Theme::NotifyThemeChanged();
    EXPECT_GT(windowColor().lightness(), 200);
    EXPECT_EQ(QApplication::font().families().value(0), "Another Family");

    Theme::Terminate();
    // Ending the theme and changing the default set reach the application by themselves, without a
    // further notification.
    EXPECT_EQ(windowColor(), dark);
    SkinManager::SetDefaultSet("V4");
    EXPECT_EQ(windowColor(), quelm::qt::ToQColor(ui::GetColor(ui::ThemeColor::kV4ContentBackground)));
}

} // namespace
