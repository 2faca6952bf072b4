/*
 * Checks a theme document element by element and gathers its tracks aside, in `mTracks`. Name and
 * depth decide which reader takes an element, and a key goes to the colour that was opened last.
 * Any fault throws a `ParseError`, and only `EndDocument` touches the theme. The new tracks show
 * once the theme's `Update` or `SetBrightness` has run.
 */
#include <kivui/themes/KeyframeThemeParser.h>

#include <charconv>
#include <limits>

namespace kivui::ui {

namespace {

using kivcore::xml::ParseError;
using Attributes = kivcore::xml::ContentHandler::Attributes;

constexpr int kVersion = 1;

/// A number from 0 to `maximum`. An attribute without a fallback must be there.
template <typename Number>
Number ReadNumber(Attributes const& attributes, std::string const& name, int maximum,
                  std::optional<Number> fallback = {})
{
    auto const found = attributes.find(name);
    if (found == attributes.end())
        return fallback ? *fallback : throw ParseError("\"" + name + "\" is missing.");

    std::string const& text = found->second;
    Number number{};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit, so comparing `end` refuses text
    // such as "12px". The range test is negated so that it refuses NaN too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= Number(maximum)))
        throw ParseError("\"" + name + "\" must be a number from 0 to " + std::to_string(maximum) + ".");
    return number;
}

bool ReadSwitch(Attributes const& attributes, std::string const& name)
{
    auto const found = attributes.find(name);
    if (found == attributes.end() || found->second == "false")
        return false;
    if (found->second != "true")
        throw ParseError("\"" + name + "\" must be true or false.");
    return true;
}

} // namespace

void KeyframeThemeParser::StartElement(std::string const& name, Attributes const& attributes, int depth)
{
    if (depth == 0 && name == "theme")
    {
        if (ReadNumber<int>(attributes, "version", std::numeric_limits<int>::max()) != kVersion)
            throw ParseError("The theme is of an unknown version.");
    }
    else if (depth == 1 && name == "color")
        ReadColor(attributes);
    else if (depth == 2 && name == "key")
        ReadKey(attributes);
    else
        throw ParseError("A theme has no <" + name + "> here.");
}

void KeyframeThemeParser::ReadColor(Attributes const& attributes)
{
    mTracks.push_back({ThemeColor{ReadNumber<int>(attributes, "id", std::numeric_limits<int>::max())}, {}});
}

void KeyframeThemeParser::ReadKey(Attributes const& attributes)
{
    KeyframeThemeEditor::KeyValue const defaults;
    // A key is taken only at depth 2, below a colour that `ReadColor` has pushed, so there is a
    // last entry. A second key at the same place replaces the first.
    mTracks.back().second[ReadNumber<float>(attributes, "at", 1)] = {
        .hue = ReadNumber<float>(attributes, "hue", 360, defaults.hue),
        .saturation = ReadNumber<float>(attributes, "saturation", 1, defaults.saturation),
        .brightness = ReadNumber<float>(attributes, "brightness", 1),
        .alpha = ReadNumber<float>(attributes, "alpha", 1, defaults.alpha),
        .hold = ReadSwitch(attributes, "hold")};
}

void KeyframeThemeParser::EndDocument()
{
    // This runs to its end before the first track is handed over; in one loop with the next, a
    // late empty colour would leave the theme half changed.
    for (auto const& [id, track] : mTracks)
        if (track.empty())
            throw ParseError("Color " + std::to_string(static_cast<int>(id)) + " has no key.");

    // When an id comes twice, the later track wins.
    for (auto& [id, track] : mTracks)
        mTheme.SetColorTrack(id, std::move(track));
}

} // namespace kivui::ui
