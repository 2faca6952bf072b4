#pragma once

#include <kivui/themes/KeyframeThemeEditor.h>

#include <kivcore/xml/DocumentParser.h>

namespace kivui::ui {

/// Reads a theme file into a theme. Each colour of the file replaces the theme's track for that colour; the others
/// stay. Nothing changes unless the whole file is sound.
///
///     <theme version="1">
///         <color id="5000004">
///             <key at="0" hue="210" saturation="0.3" brightness="0.15"/>
///             <key at="1" brightness="0.95" alpha="1" hold="false"/>
///         </color>
///     </theme>
class KeyframeThemeParser : public kivcore::xml::ContentHandler
{
public:
    explicit KeyframeThemeParser(KeyframeThemeEditor& theme) : mTheme(theme) {}

    void StartElement(std::string const& name, Attributes const& attributes, int depth) override;
    void EndDocument() override;

private:
    void ReadColor(Attributes const& attributes);
    void ReadKey(Attributes const& attributes);

    KeyframeThemeEditor& mTheme;
    std::vector<std::pair<ThemeColor, KeyframeThemeEditor::ColorTrack>> mTracks;
};

} // namespace kivui::ui
