/*
 * Turns tracks of HSB keys into the RGB colours that a theme hands out. The setters touch only the
 * tracks. `Update` evaluates each track at the current brightness and stores the result in
 * `mColors`, the one place `GetColor` reads.
 */
#include <kivui/themes/KeyframeThemeEditor.h>

#include <kivui/themes/BuiltInColors.h>

namespace kivui::ui {

namespace {

/// The usual closed form of HSB to RGB, in which the hue circle has six sectors of 60 degrees.
quelm::ColorRGBA ToColor(KeyframeThemeEditor::KeyValue const& key)
{
    // Pure green, with hue 120 and the rest 1, gives sectors 1, 3 and 5 for red, blue and green,
    // hence 0, 0 and 1.
    auto const channel = [&key](float sectorOffset) {
        float const sector = std::fmod(sectorOffset + key.hue / 60, 6.0f);
        return key.brightness * (1 - key.saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), key.alpha};
}

quelm::ColorRGBA Evaluate(KeyframeThemeEditor::ColorTrack const& track, float brightness)
{
    if (track.empty())
        return {};

    auto const next = track.upper_bound(brightness);
    if (next == track.begin())
        return ToColor(next->second);

    // A key exactly at `brightness` is `start`, not `next`, so the divisor is above zero. With
    // keys at 0 and 1, brightness 0.25 mixes in a quarter of the second.
    auto const& [start, key] = *std::prev(next);
    if (next == track.end() || key.hold)
        return ToColor(key);
    return Mix(ToColor(key), ToColor(next->second), (brightness - start) / (next->first - start));
}

} // namespace

KeyframeThemeEditor::KeyframeThemeEditor(float brightness) : mTracks(GetBuiltInColorTracks())
{
    // The base constructor could not reach this class's `Update`, so the colours are first filled
    // here.
    SetBrightness(brightness);
}

quelm::ColorRGBA KeyframeThemeEditor::GetColor(ThemeColor id) const
{
    auto const found = mColors.find(id);
    return found == mColors.end() ? quelm::ColorRGBA() : found->second;
}

void KeyframeThemeEditor::Update()
{
    for (auto const& [id, track] : mTracks)
        mColors[id] = Evaluate(track, GetBrightness());
}

bool KeyframeThemeEditor::HasColor(ThemeColor id) const
{
    return mTracks.contains(id);
}

KeyframeThemeEditor::ColorTrack KeyframeThemeEditor::GetColorTrack(ThemeColor id) const
{
    return HasColor(id) ? mTracks.at(id) : ColorTrack();
}

void KeyframeThemeEditor::SetColorTrack(ThemeColor id, ColorTrack track)
{
    mTracks[id] = std::move(track);
}

void KeyframeThemeEditor::SetColorKeyValue(ThemeColor id, float brightness, KeyValue const& key)
{
    mTracks[id][brightness] = key;
}

void KeyframeThemeEditor::ClearColorKeyValue(ThemeColor id)
{
    if (HasColor(id))
        mTracks.at(id).clear();
}

} // namespace kivui::ui
