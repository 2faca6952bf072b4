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

/// A change of lightness that anybody sees on a bar or a tab.
constexpr double kVisible = 3;

// Under the pointer a part must stand out: visibly, and away from what it stands on or towards the text. A part that
// goes the other way sinks into its surroundings, and the user takes it for dimmed.
TEST(Hover, EveryLightControlStandsOutUnderThePointerInBothSetsAndBrightnesses)
{
    using kivui::controls::UI_Button;
    using kivui::controls::UI_PicturePopup;
    using kivworkspace::skins::kV4SwitcherSetName;
    using kivworkspace::skins::kV5SwitcherSetName;

    kivworkspace::ModuleInfo::Get()->Initialize();
    Case const cases[] = {
        {"minimized border bar", {MinimizedBar()}},
        {"tab behind", {TabBody(TabWellForm::kTabs, false), TabText(false)}},
        {"section header", {TabBody(TabWellForm::kSingleWideTab, true), TabText(true)}},
        {"gripper", {Grip()}},
        {"button", {ButtonBody<UI_Button>(false)}},
        {"flat button", {ButtonBody<UI_Button>(true)}},
        {"picture popup", {ButtonBody<UI_PicturePopup>(false)}, ""},
        {"flat picture popup", {ButtonBody<UI_PicturePopup>(true)}, ""},
        {"switcher tab", {TabBody(TabWellForm::kTabs, false), TabText(false)}, kV4SwitcherSetName, kV5SwitcherSetName},
    };

    std::string const defaultSet = SkinManager::GetDefaultSet()->GetName();
    for (float const brightness : {Theme::kDarkBrightness, Theme::kLightBrightness})
    {
        Theme::Get().SetBrightness(brightness);
        for (std::string const generation : {kivui::skins::core::kV4SetName, kivui::skins::core::kV5SetName})
        {
            SkinManager::SetDefaultSet(generation);
            for (Case const& c : cases)
            {
                std::string const& setName = generation == kivui::skins::core::kV4SetName ? c.v4Set : c.v5Set;
                if (setName.empty())
                    continue;
                SkinSet const* const set = Set(setName.c_str());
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
                EXPECT_TRUE(shown && !sinks)
                    << c.part << " in " << generation << " at brightness " << brightness << ":" << table;
            }
        }
    }
    SkinManager::SetDefaultSet(defaultSet);
    Theme::Get().SetBrightness(Theme::kDarkBrightness);
}

} // namespace
