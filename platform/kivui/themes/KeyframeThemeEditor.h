#pragma once

#include <kivui/themes/Theme.h>

#include <map>
#include <unordered_map>

namespace kivui::ui {

/// A theme whose colours are tracks: keys at some brightness values, blended in between and held beyond the ends.
/// Edits of the tracks count from the next `Update` or `SetBrightness`.
class KeyframeThemeEditor final : public Theme
{
public:
    struct KeyValue
    {
        /// In degrees; the other components run from 0 to 1.
        float hue = 0;
        float saturation = 0;
        float brightness = 0;
        float alpha = 1;
        /// The colour stays as it is up to the next key, instead of blending into it.
        bool hold = false;

        friend bool operator==(KeyValue const&, KeyValue const&) = default;
    };

    /// Keys by the theme's brightness.
    using ColorTrack = std::map<float, KeyValue>;

    /// Starts with the built-in colours.
    explicit KeyframeThemeEditor(float brightness = kDarkBrightness);

    quelm::ColorRGBA GetColor(ThemeColor id) const override;
    void Update() override;

    /// A colour stays known while its track is empty.
    bool HasColor(ThemeColor id) const;
    /// Empty for an unknown colour.
    ColorTrack GetColorTrack(ThemeColor id) const;
    /// The setters make an unknown colour known.
    void SetColorTrack(ThemeColor id, ColorTrack track);
    void SetColorKeyValue(ThemeColor id, float brightness, KeyValue const& key);
    /// Removes every key of the colour.
    void ClearColorKeyValue(ThemeColor id);

    bool operator==(KeyframeThemeEditor const&) const = default;

private:
    std::map<ThemeColor, ColorTrack> mTracks;
    std::unordered_map<ThemeColor, quelm::ColorRGBA> mColors;
};

} // namespace kivui::ui
