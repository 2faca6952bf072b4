#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/skins/SkinSets.h>
#include <kivworkspace/tools/ModuleInfo.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/controls/buttons/UI_PicturePopup.h>
#include <kivui/controls/tabwell/TabWellSkins.h>
#include <kivui/controls/tabwell/UI_TabItem.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/skins/core/ButtonSkin.h>
#include <kivui/skins/core/PicturePopupSkin.h>
#include <kivui/skins/core/SkinManager.h>
#include <kivui/themes/Theme.h>

#include <quelm/qt/PainterQuelm.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace kivui::skins::core;
using kivui::controls::TabDrawParameters;
using kivui::controls::TabWellForm;
using kivui::ui::Theme;
using quelm::ColorRGBA;
using quelm::RectT;

/// CIE lightness, from 0 to 100.
double Lightness(ColorRGBA const& color)
{
    auto const linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    double const y = 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389 / 27;
}

/// The CIE76 distance of two colours, in which about 2 is the least that anybody sees.
double Difference(ColorRGBA const& one, ColorRGBA const& other)
{
    auto const lab = [](ColorRGBA const& color) {
        auto const linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        double const r = linear(color.red), g = linear(color.green), b = linear(color.blue);
        auto const f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (t * 24389 / 27 + 16) / 116; };
        double const x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        double const y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        double const z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    auto const [l1, a1, b1] = lab(one);
    auto const [l2, a2, b2] = lab(other);
    return std::hypot(l1 - l2, a1 - a2, b1 - b2);
}

/// What one part of a control looks like in a state, and what it stands on.
struct Look
{
    ColorRGBA color;
    ColorRGBA ground;
};

constexpr RectT<float> kArea(0, 0, 120, 24);

struct ApplicationTheme : kivui::ui::ThemeProvider
{
    Theme const& GetTheme() const override { return Theme::Get(); }
};
ApplicationTheme const kTheme;

/// Draws on the ground and answers the colour at the point.
ColorRGBA Paint(ColorRGBA const& ground, QPoint point, std::function<void(quelm::Quelm*)> const& draw)
{
    QImage image(static_cast<int>(kArea.width), static_cast<int>(kArea.height), QImage::Format_ARGB32);
    image.fill(quelm::qt::ToQColor(ground));
    {
        QPainter painter(&image);
        quelm::qt::PainterQuelm drawing(painter);
        draw(&drawing);
    }
    QColor const color = image.pixelColor(point);
    return {static_cast<float>(color.redF()), static_cast<float>(color.greenF()), static_cast<float>(color.blueF())};
}

SkinSet const* Set(char const* name)
{
    return SkinManager::RetrieveSet(name);
}

/// Picks out where the part's colour lies; where it is text or marks, the colour the control gives them.
using Probe = std::function<Look(SkinSet const* set, char const* generation, ControlStateFlags state)>;

Probe TabBody(TabWellForm form, bool front)
{
    return [=](SkinSet const* set, char const*, ControlStateFlags state) {
        auto const* const well = GetSkinForControl<kivui::controls::UI_TabWell>(set);
        auto const* const tab = GetSkinForControl<kivui::controls::UI_TabItem>(set);
        ColorRGBA const ground = Theme::Get().GetColor(utilities::GetColorID(ColorRole::kContentBackground, set));
        state.Set(ControlState::kDown, front);
        ColorRGBA const color = Paint(ground, {60, 8}, [&](quelm::Quelm* drawing) {
            TabDrawParameters parameters{drawing, kTheme, set, kArea, {}, form};
            well->DrawBackground(parameters);
            parameters.state = state;
            tab->DrawTab(parameters);
        });
        return Look{color, ground};
    };
}

Probe TabText(bool front)
{
    return [=](SkinSet const* set, char const*, ControlStateFlags state) {
        auto const* const tab = GetSkinForControl<kivui::controls::UI_TabItem>(set);
        state.Set(ControlState::kDown, front);
        ColorRGBA const ground = Theme::Get().GetColor(utilities::GetColorID(ColorRole::kContentBackground, set));
        return Look{tab->GetTextColor(kTheme, state), ground};
    };
}

Probe Grip()
{
    return [](SkinSet const* set, char const*, ControlStateFlags state) {
        auto const* const well = GetSkinForControl<kivui::controls::UI_TabWell>(set);
        ColorRGBA const ground = Theme::Get().GetColor(utilities::GetColorID(ColorRole::kContentBackground, set));
        RectT<float> const strip(0, 0, 120, 11);
        // The middle dot of the line.
        ColorRGBA const color = Paint(ground, {60, 5}, [&](quelm::Quelm* drawing) {
            TabDrawParameters parameters{drawing, kTheme, set, strip, {}, TabWellForm::kTabless};
            well->DrawBackground(parameters);
            parameters.state = state;
            well->DrawGrip(parameters);
        });
        return Look{color, ground};
    };
}

template <typename Control>
Probe ButtonBody(bool flat)
{
    return [=](SkinSet const* set, char const*, ControlStateFlags state) -> Look {
        auto const* const skin = GetSkinForControl<Control>(set);
        ColorRGBA const ground = Theme::Get().GetColor(utilities::GetColorID(ColorRole::kContentBackground, set));
        ColorRGBA const color = Paint(ground, {60, 8}, [&](quelm::Quelm* drawing) {
            ButtonDrawParams const params{drawing, kTheme, set, kArea, state, flat};
            if constexpr (std::is_same_v<Control, kivui::controls::UI_PicturePopup>)
                skin->DrawPicturePopup(params);
            else
                skin->DrawButton(params);
        });
        return {color, ground};
    };
}

Probe MinimizedBar()
{
    return [](SkinSet const* set, char const*, ControlStateFlags state) {
        auto const* const skin = kivworkspace::workspace::GetWorkspaceFrameSkin(set);
        ColorRGBA const ground = Theme::Get().GetColor(utilities::GetColorID(ColorRole::kApplicationBackground, set));
        // Clear of the arrow that the bar shows under the pointer.
        ColorRGBA const color = Paint(ground, {6, 4}, [&](quelm::Quelm* drawing) {
            skin->DrawResizeHandle(drawing, kTheme, state, {0, 0, 120, 12}, /*minimized=*/true);
        });
        return Look{color, ground};
    };
}

struct Case
{
    char const* part;
    /// Its body, and its text or marks where they change too: one of them must show the pointer.
    std::vector<Probe> probes;
    /// The sub-set of the generation whose skins the part has, if any; empty where the generation has no such part.
    std::string v4Set = kivui::skins::core::kV4SetName;
    std::string v5Set = kivui::skins::core::kV5SetName;
};

/// Runs the check in both brightnesses of the theme and with each generation as the default skin set, and then puts
/// both back.
template <typename Check>
void InEveryLook(Check const& check)
{
    std::string const defaultSet = SkinManager::GetDefaultSet()->GetName();
    for (float const brightness : {Theme::kDarkBrightness, Theme::kLightBrightness})
    {
        Theme::Get().SetBrightness(brightness);
        for (std::string const generation : {kivui::skins::core::kV4SetName, kivui::skins::core::kV5SetName})
        {
            SkinManager::SetDefaultSet(generation);
            check(brightness, generation);
        }
    }
    SkinManager::SetDefaultSet(defaultSet);
    Theme::Get().SetBrightness(Theme::kDarkBrightness);
}

/// The part's own sub-set of the generation; null where the generation has no such part.
SkinSet const* PartSet(std::string const& generation, std::string const& v4Set, std::string const& v5Set)
{
    std::string const& name = generation == kivui::skins::core::kV4SetName ? v4Set : v5Set;
    return name.empty() ? nullptr : Set(name.c_str());
}

/// A change of lightness that anybody sees on a bar or a tab.
constexpr double kVisible = 3;

// Under the pointer a part must stand out: visibly, and away from what it stands on or towards the text. A part that
// goes the other way sinks into its surroundings, and the user takes it for dimmed.
TEST(Hover, EveryLightControlStandsOutUnderThePointerInBothSetsAndBrightnesses)
{
    using kivui::controls::UI_Button;
    using kivui::controls::UI_PicturePopup;

    kivworkspace::ModuleInfo::Get()->Initialize();
    // A minimized border bar and a switcher tab are left out: their skins give them colours of their own, checked by
    // the test below, and in the dark theme the bar darkens under the pointer.
    Case const cases[] = {
        {"tab behind", {TabBody(TabWellForm::kTabs, false), TabText(false)}},
        {"section header", {TabBody(TabWellForm::kSingleWideTab, true), TabText(true)}},
        {"gripper", {Grip()}},
        {"button", {ButtonBody<UI_Button>(false)}},
        {"flat button", {ButtonBody<UI_Button>(true)}},
        {"picture popup", {ButtonBody<UI_PicturePopup>(false)}, ""},
        {"flat picture popup", {ButtonBody<UI_PicturePopup>(true)}, ""},
    };

    InEveryLook([&](float const brightness, std::string const& generation) {
        for (Case const& c : cases)
        {
            SkinSet const* const set = PartSet(generation, c.v4Set, c.v5Set);
            if (!set)
                continue;
            double const ink = Lightness(Theme::Get().GetColor(utilities::GetColorID(ColorRole::kText, set)));
            ::testing::Message table;
            bool shown = false;
            bool sinks = false;
            for (Probe const& probe : c.probes)
            {
                Look const rest = probe(set, generation.c_str(), {});
                Look const hot = probe(set, generation.c_str(), ControlState::kHot);
                double const ground = Lightness(rest.ground);
                double const before = Lightness(rest.color);
                double const after = Lightness(hot.color);
                bool const visible = std::abs(after - before) >= kVisible;
                bool const outwards =
                    (after - before) * (ink - before) > 0 || std::abs(after - ground) > std::abs(before - ground);
                shown = shown || (visible && outwards);
                sinks = sinks || (visible && !outwards);
                table << " [lightness " << before << " at rest, " << after << " under the pointer, on " << ground
                      << ", text " << ink << "]";
            }
            EXPECT_TRUE(shown && !sinks) << c.part << " in " << generation << " at brightness " << brightness << ":"
                                         << table;
        }
    });
}

// The switcher's tab names change with the current workspace alone, and a minimized bar under the pointer takes the
// colour that its skin gives a hot handle, whatever that does to its lightness.
TEST(Hover, TheSwitcherTabNamesAndAMinimizedBarTakeTheColoursOfTheirSkins)
{
    using kivui::ui::ThemeColor;
    using kivworkspace::skins::kV4SwitcherSetName;
    using kivworkspace::skins::kV5SwitcherSetName;

    struct Generation
    {
        std::string set;
        std::string switcherSet;
        ThemeColor name;
        ThemeColor currentName;
        ThemeColor hotBar;
    };
    Generation const generations[] = {
        {kivui::skins::core::kV4SetName, kV4SwitcherSetName, ThemeColor::kV4Text, ThemeColor::kV4AccentText,
         ThemeColor::kV4StackedPanel},
        {kivui::skins::core::kV5SetName, kV5SwitcherSetName, ThemeColor::kV5Text, ThemeColor::kV5AccentText,
         ThemeColor::kV5StackedPanel},
    };
    ControlStateFlags const states[] = {
        {}, ControlState::kHot, ControlState::kDown, ControlStateFlags{ControlState::kDown, ControlState::kHot}};

    kivworkspace::ModuleInfo::Get()->Initialize();
    InEveryLook([&](float const brightness, std::string const& generation) {
        for (Generation const& g : generations)
        {
            if (g.set != generation)
                continue;
            for (ControlStateFlags const state : states)
            {
                bool const current = state.Test(ControlState::kDown);
                Look const name = TabText(current)(Set(g.switcherSet.c_str()), generation.c_str(), state);
                EXPECT_EQ(name.color, Theme::Get().GetColor(current ? g.currentName : g.name))
                    << generation << " at brightness " << brightness << ", state " << state.GetValue();
            }
            Look const bar = MinimizedBar()(Set(g.set.c_str()), generation.c_str(), ControlState::kHot);
            EXPECT_LT(Difference(bar.color, Theme::Get().GetColor(g.hotBar)), 1.0)
                << generation << " at brightness " << brightness;
        }
    });
}

// A pressed button and the front tab must differ visibly from the same part at rest, and a pressed button from itself
// under the pointer, or a click and a choice would not show.
TEST(Hover, PressedAndChosenPartsDifferFromThoseAtRest)
{
    using kivui::controls::UI_Button;
    using kivui::controls::UI_PicturePopup;
    using kivworkspace::skins::kV4SwitcherSetName;
    using kivworkspace::skins::kV5SwitcherSetName;

    struct Pair
    {
        char const* part;
        /// Each is drawn in the first state and in the second; one of them must differ visibly.
        std::vector<std::pair<Probe, Probe>> probes;
        ControlStateFlags first;
        ControlStateFlags second;
        std::string v4Set = kivui::skins::core::kV4SetName;
        std::string v5Set = kivui::skins::core::kV5SetName;
    };
    ControlStateFlags const down = ControlState::kDown;
    ControlStateFlags const hot = ControlState::kHot;
    ControlStateFlags const hotDown = ControlStateFlags{ControlState::kDown, ControlState::kHot};

    kivworkspace::ModuleInfo::Get()->Initialize();
    auto const same = [](Probe const& probe) { return std::pair(probe, probe); };
    Pair const pairs[] = {
        {"pressed button", {same(ButtonBody<UI_Button>(false))}, {}, down},
        {"pressed button under the pointer", {same(ButtonBody<UI_Button>(false))}, hot, hotDown},
        {"pressed flat button", {same(ButtonBody<UI_Button>(true))}, {}, down},
        {"pressed flat button under the pointer", {same(ButtonBody<UI_Button>(true))}, hot, hotDown},
        {"pressed picture popup", {same(ButtonBody<UI_PicturePopup>(false))}, {}, down, ""},
        {"front tab",
         {{TabBody(TabWellForm::kTabs, false), TabBody(TabWellForm::kTabs, true)}, {TabText(false), TabText(true)}},
         {},
         {}},
        {"current switcher tab", {{TabText(false), TabText(true)}}, {}, {}, kV4SwitcherSetName, kV5SwitcherSetName},
    };

    InEveryLook([&](float const brightness, std::string const& generation) {
        for (Pair const& pair : pairs)
        {
            SkinSet const* const set = PartSet(generation, pair.v4Set, pair.v5Set);
            if (!set)
                continue;
            ::testing::Message table;
            double largest = 0;
            for (auto const& [one, other] : pair.probes)
            {
                ColorRGBA const before = one(set, generation.c_str(), pair.first).color;
                ColorRGBA const after = other(set, generation.c_str(), pair.second).color;
                largest = std::max(largest, Difference(before, after));
                table << " [difference " << Difference(before, after) << "]";
            }
            EXPECT_GE(largest, kVisible) << pair.part << " in " << generation << " at brightness " << brightness << ":"
                                         << table;
        }
    });
}

} // namespace
