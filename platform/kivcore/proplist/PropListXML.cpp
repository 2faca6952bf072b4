// The XML form of a property list:
//
//     <prop.map version="4">
//       <prop.list>
//         <key>Name</key>    <ustring>wide text</ustring>
//         <key>Type</key>    <string>narrow text</string>
//         <key>Count</key>   <int type="signed" size="32">-3</int>
//         <key>Place</key>   <float>0.25</float>
//         <key>Shown</key>   <true/>
//         <key>Flags</key>   <array of="bool"><true/><false/></array>
//         <key>Child</key>   <prop.list>...</prop.list>
//       </prop.list>
//     </prop.map>
//
// What XML text cannot carry unchanged (control characters, broken Unicode, the bits of a NaN) is written as
// hexadecimal code units, in an element marked encoding="hex".

#include <kivcore/proplist/PropList.h>

#include <kivcore/config/Error.h>
#include <kivcore/filesupport/File.h>

#include <boost/algorithm/hex.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

namespace kivcore::proplist {
namespace {

using namespace std::string_view_literals;
using pugi::xml_node;
using utility::UTF16to8;
using utility::UTF8to16;

constexpr int kPropListErrors = 104;
constexpr int kInvalidPropList = 20;
// The outermost list has depth 0, so 1001 lists within each other pass and one more is refused.
// Reading and writing both recurse once per level, and this bounds the stack that they use.
constexpr int kMaxDepth = 1000;

constexpr char kRoot[] = "prop.map";
constexpr char kVersion[] = "4";
constexpr char kList[] = "prop.list";
constexpr char kKey[] = "key";
constexpr char kArray[] = "array";

/// The element of a value, and what an array of such values is "of".
template <typename T>
constexpr char const* kTypeName = nullptr;
// Depending on the type, a name serves as element, as attribute value or as both, for writing and
// reading alike, so a changed one no longer matches stored text. Signed numbers, for one, are int
// elements of type "signed", and their arrays are of "signed". A type without a name here has a
// null pointer, which must not reach a comparison or an element name.
template <>
constexpr char const* kTypeName<bool> = "bool";
template <>
constexpr char const* kTypeName<std::int32_t> = "signed";
template <>
constexpr char const* kTypeName<std::uint32_t> = "unsigned";
template <>
constexpr char const* kTypeName<float> = "float";
template <>
constexpr char const* kTypeName<double> = "double";
template <>
constexpr char const* kTypeName<std::string> = "string";
template <>
constexpr char const* kTypeName<std::u16string> = "ustring";

// The unsigned integer as wide as the number, which std::bit_cast needs. Its width also sets the
// count of hexadecimal digits: 8 for a float, 16 for a double.
template <typename Float>
using Bits = std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;

[[noreturn]] void ThrowInvalid(std::string const& reason)
{
    config::ThrowError(config::ErrorLevel::kError,
                       "$$$/kivcore/proplist/Error/InvalidPropList=Not a valid property list: @0.", kPropListErrors,
                       kInvalidPropList, {UTF8to16(reason)});
}

[[noreturn]] void ThrowInvalid(xml_node node, std::string const& reason)
{
    ThrowInvalid(reason + " at byte " + std::to_string(node.offset_debug()));
}

void CheckDepth(int depth)
{
    if (depth > kMaxDepth)
        ThrowInvalid("lists are nested too deeply");
}

// Writing

bool IsXMLText(std::u16string_view text)
{
    // Carriage return is left out because an XML parser turns it into a newline, and 0xFFFE and
    // 0xFFFF because XML has no such characters. Surrogates pass here one by one, even unpaired;
    // the round trip in IsPlain decides about those.
    return std::ranges::all_of(text, [](char16_t c) { return (c >= u' ' && c < 0xFFFE) || c == u'\t' || c == u'\n'; });
}

template <typename Unit>
bool IsAscii(std::basic_string_view<Unit> text)
{
    // A plain char may be signed: without the cast, the byte 0xC3 would then be -61 and pass as
    // less than 0x80.
    return std::ranges::all_of(text, [](Unit c) { return static_cast<std::make_unsigned_t<Unit>>(c) < 0x80; });
}

/// For ASCII, where both encodings agree: what `IsXMLText` says of it.
template <typename Unit>
bool IsXMLAscii(std::basic_string_view<Unit> text)
{
    return std::ranges::all_of(text, [](Unit c) { return c >= ' ' || c == '\t' || c == '\n'; });
}

/// Whether XML text carries the text unchanged: nothing in it that XML cannot hold, and nothing that the other
/// encoding would change. ASCII is spared the round trip, which leaves it as it is.
bool IsPlain(std::string_view text)
{
    if (IsAscii(text))
        return IsXMLAscii(text);
    std::u16string const wide = UTF8to16(text);
    return IsXMLText(wide) && UTF16to8(wide) == text;
}

bool IsPlain(std::u16string_view text)
{
    if (IsAscii(text))
        return IsXMLAscii(text);
    return IsXMLText(text) && UTF8to16(UTF16to8(text)) == text;
}

std::string ToUTF8(std::string_view text)
{
    return std::string(text);
}

std::string ToUTF8(std::u16string_view text)
{
    return UTF16to8(text);
}

template <typename Units>
std::string HexOf(Units const& units)
{
    // Each unit gives two digits per byte, the highest first: the text "A" becomes 41, the wide
    // text u"A" becomes 0041. ReadHex depends on this fixed width, as nothing separates the units.
    std::string digits;
    boost::algorithm::hex(units.begin(), units.end(), std::back_inserter(digits));
    return digits;
}

// Writing through a document, as files are written

template <typename Units>
void SetHex(xml_node element, Units const& units)
{
    element.append_attribute("encoding") = "hex";
    element.text() = HexOf(units).c_str();
}

template <typename Text>
void SetText(xml_node element, Text const& text)
{
    // A null character is below the space, so it makes the text hexadecimal, and c_str cannot cut
    // a plain text short. Empty text gets no child at all, so that the element is saved as a
    // self-closing one, just as WriteText writes it.
    if (!IsPlain(text))
        SetHex(element, text);
    else if (!text.empty())
        element.text() = ToUTF8(text).c_str();
}

template <typename T>
void WriteValue(xml_node parent, T const& value)
{
    // Bool is an integral type too, so its branch has to come before the one for integers.
    if constexpr (std::is_same_v<T, bool>)
    {
        parent.append_child(value ? "true" : "false");
    }
    else if constexpr (std::is_integral_v<T>)
    {
        xml_node element = parent.append_child("int");
        element.append_attribute("type") = kTypeName<T>;
        element.append_attribute("size") = "32";
        element.text() = utility::NumberToString(value).c_str();
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        xml_node const element = parent.append_child(kTypeName<T>);
        // As a number, a NaN would lose its sign and payload bits. The float with the bits
        // 0x7FC00000 is written as the digits 7FC00000, which ReadNumber casts back.
        if (std::isnan(value))
            SetHex(element, std::array{std::bit_cast<Bits<T>>(value)});
        else
            element.text() = utility::NumberToString(value).c_str();
    }
    else
    {
        SetText(parent.append_child(kTypeName<T>), value);
    }
}

template <typename T>
void WriteValue(xml_node parent, std::vector<T> const& values)
{
    xml_node element = parent.append_child(kArray);
    element.append_attribute("of") = kTypeName<T>;
    // T is named because the elements of a vector<bool> may be proxy objects, from which it would
    // be deduced wrongly.
    for (auto const& value : values)
        WriteValue<T>(element, value);
}

// Keys and values become alternating children of one element, and ReadList counts on this order. A
// sub-list is a value like the others, written one level deeper.
void WriteList(xml_node parent, PropList const& list, int depth)
{
    CheckDepth(depth);
    xml_node element = parent.append_child(kList);
    list.ForEach([&](std::string_view key, PropList::Value const& value) {
        SetText(element.append_child(kKey), key);
        std::visit(
            [&]<typename T>(T const& value) {
                if constexpr (std::is_same_v<T, PropList::SubList>)
                    WriteList(element, *value, depth + 1);
                else
                    WriteValue(element, value);
            },
            value);
    });
}

// Writing straight into text, as fragments are written. The bytes are those that the document would give in its raw
// format, without a declaration.

/// A fragment of a panel's state, with room to spare.
constexpr std::size_t kTypicalFragmentSize = 256;

// Output grows at the end of mText, so the calls must come in the order of the text: Open, the
// content, then Close with the same name, or Empty alone when there is no content. What is written
// here and what SetText, WriteValue and WriteList put into a document have to change together, or
// the two outputs differ.
class FragmentWriter
{
public:
    std::string Write(PropList const& list)
    {
        static std::string const version = std::string(R"( version=")") + kVersion + '"';
        mText.reserve(kTypicalFragmentSize);
        Open(kRoot, version);
        WriteList(list, 0);
        Close(kRoot);
        // A plain return would copy the member. After the move its content is unspecified, so a
        // writer serves for one call.
        return std::move(mText);
    }

private:
    void WriteList(PropList const& list, int depth)
    {
        CheckDepth(depth);
        // pugixml saves an element without children as a self-closing tag, which has to be matched
        // here and for empty arrays and texts.
        if (list.IsEmpty())
            return Empty(kList);

        Open(kList);
        list.ForEach([&](std::string_view key, PropList::Value const& value) {
            WriteText(kKey, key);
            std::visit(
                [&]<typename T>(T const& value) {
                    if constexpr (std::is_same_v<T, PropList::SubList>)
                        WriteList(*value, depth + 1);
                    else
                        WriteValue(value);
                },
                value);
        });
        Close(kList);
    }

    template <typename T>
    void WriteValue(T const& value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            Empty(value ? "true" : "false");
        }
        else if constexpr (std::is_integral_v<T>)
        {
            static std::string const type = std::string(R"( type=")") + kTypeName<T> + R"(" size="32")";
            Open("int", type);
            AppendNumber(value);
            Close("int");
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (std::isnan(value))
                return WriteHex(kTypeName<T>, std::array{std::bit_cast<Bits<T>>(value)});
            Open(kTypeName<T>);
            AppendNumber(value);
            Close(kTypeName<T>);
        }
        else
        {
            WriteText(kTypeName<T>, std::basic_string_view<typename T::value_type>(value));
        }
    }

    template <typename T>
    void WriteValue(std::vector<T> const& values)
    {
        static std::string const ofType = std::string(R"( of=")") + kTypeName<T> + '"';
        if (values.empty())
            return Empty(kArray, ofType);

        Open(kArray, ofType);
        for (auto const& value : values)
            WriteValue<T>(value);
        Close(kArray);
    }

    template <typename Unit>
    void WriteText(std::string_view name, std::basic_string_view<Unit> text)
    {
        if (!IsPlain(text))
            return WriteHex(name, text);
        if (text.empty())
            return Empty(name);

        Open(name);
        if constexpr (std::is_same_v<Unit, char>)
            AppendEscaped(text);
        else
            AppendEscaped(UTF16to8(text));
        Close(name);
    }

    template <typename Units>
    void WriteHex(std::string_view name, Units const& units)
    {
        Open(name, R"( encoding="hex")");
        boost::algorithm::hex(units.begin(), units.end(), std::back_inserter(mText));
        Close(name);
    }

    /// Marks up what XML text cannot carry as it stands. The text is plain, so no control character is left in it.
    void AppendEscaped(std::string_view text)
    {
        // Quotes stay as they are, since this text stands between tags and not in an attribute.
        // For "a&b" the first round appends "a" and the entity and goes on with "b"; the second
        // finds nothing special, appends "b" and returns.
        auto const isMarkedUp = [](char c) { return c == '&' || c == '<' || c == '>'; };
        while (true)
        {
            auto const special = std::ranges::find_if(text, isMarkedUp);
            mText.append(text.begin(), special);
            if (special == text.end())
                return;
            mText += *special == '&' ? "&amp;" : *special == '<' ? "&lt;" : "&gt;";
            text = {special + 1, text.end()};
        }
    }

    template <typename Number>
    void AppendNumber(Number number)
    {
        // The longest result has 24 characters, as for -1.7976931348623157e+308, so the buffer
        // suffices and the error code is not needed. std::to_chars gives the shortest digits that
        // read back as the same number, whatever the locale.
        char buffer[32];
        mText.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    }

    void Open(std::string_view name, std::string_view attributes = {})
    {
        mText += '<';
        mText += name;
        mText += attributes;
        mText += '>';
    }

    void Close(std::string_view name)
    {
        mText += "</";
        mText += name;
        mText += '>';
    }

    void Empty(std::string_view name, std::string_view attributes = {})
    {
        mText += '<';
        mText += name;
        mText += attributes;
        mText += "/>";
    }

    std::string mText;
};

// Reading

bool IsNamed(xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && node.name() == name;
}

bool IsText(xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Whitespace between elements, such as indentation, is passed over. Other text, or a document
// type, raises an error rather than being lost. The elements keep their order.
std::vector<xml_node> ElementsOf(xml_node parent)
{
    std::vector<xml_node> elements;
    for (xml_node const child : parent)
    {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
        else if (!IsText(child) || !utility::Trim(child.value()).empty())
            ThrowInvalid(child, "an element was expected");
    }
    return elements;
}

// Joins the pieces, because a CDATA section or a dropped comment can split one text into several
// nodes. An element without children gives an empty string, the counterpart of how empty text is
// written.
std::string TextOf(xml_node element)
{
    std::string text;
    for (xml_node const child : element)
    {
        if (!IsText(child))
            ThrowInvalid(child, "text was expected");
        text += child.value();
    }
    return text;
}

bool IsHex(xml_node element)
{
    return element.attribute("encoding").value() == "hex"sv;
}

template <typename Units>
Units ReadHex(xml_node element)
{
    try
    {
        // The unit type of the container sets how many digits make a unit: 4 for char16_t, so
        // "0041" is one unit and "004" raises the error that is caught below.
        Units units;
        boost::algorithm::unhex(TextOf(element), std::back_inserter(units));
        return units;
    }
    catch (boost::algorithm::hex_decode_error const&)
    {
        ThrowInvalid(element, "bad hexadecimal digits");
    }
}

std::string ReadString(xml_node element)
{
    return IsHex(element) ? ReadHex<std::string>(element) : TextOf(element);
}

template <typename Number>
Number ReadNumber(xml_node element)
{
    if constexpr (std::is_floating_point_v<Number>)
    {
        if (IsHex(element))
        {
            // Eight digits make the one unit of a float; sixteen would make two and no digits
            // none, and both are refused. The bits need not be those of a NaN: 3F800000 reads as
            // 1.0.
            if (auto const bits = ReadHex<std::vector<Bits<Number>>>(element); bits.size() == 1)
                return std::bit_cast<Number>(bits.front());
            ThrowInvalid(element, "bad number");
        }
    }
    if (auto const number = utility::StringToNumber<Number>(TextOf(element)))
        return *number;
    ThrowInvalid(element, "bad number");
}

// The result holds exactly the type that the element names, which ReadArray and the typed getters
// of PropList depend on. An int of another size or type falls through to the error at the end.
PropList::Value ReadScalar(xml_node element)
{
    std::string_view const name = element.name();
    if (name == "true" || name == "false")
        return name == "true";
    if (name == kTypeName<std::string>)
        return ReadString(element);
    if (name == kTypeName<std::u16string>)
        return IsHex(element) ? ReadHex<std::u16string>(element) : UTF8to16(TextOf(element));
    if (name == kTypeName<float>)
        return ReadNumber<float>(element);
    if (name == kTypeName<double>)
        return ReadNumber<double>(element);
    if (name == "int" && element.attribute("size").value() == "32"sv)
    {
        std::string_view const type = element.attribute("type").value();
        if (type == kTypeName<std::int32_t>)
            return ReadNumber<std::int32_t>(element);
        if (type == kTypeName<std::uint32_t>)
            return ReadNumber<std::uint32_t>(element);
    }
    ThrowInvalid(element, "unknown kind of value");
}

/// Reads the array as the first of the types that it says it is of.
template <typename T, typename... Others>
PropList::Value ReadArray(xml_node element)
{
    // Each call tests one type and passes the rest on: "string" is turned down as bool, signed and
    // unsigned, then matches. With no types left, which also happens when the attribute is
    // missing, the array is refused.
    if (std::string_view(element.attribute("of").value()) != kTypeName<T>)
    {
        if constexpr (sizeof...(Others) > 0)
            return ReadArray<Others...>(element);
        ThrowInvalid(element, "unknown kind of array");
    }

    std::vector<T> values;
    for (xml_node const child : ElementsOf(element))
    {
        PropList::Value value = ReadScalar(child);
        if (!std::holds_alternative<T>(value))
            ThrowInvalid(child, "a value of another kind than its array");
        values.push_back(std::get<T>(std::move(value)));
    }
    return values;
}

void ReadList(xml_node element, PropList& list, int depth)
{
    CheckDepth(depth);
    std::vector<xml_node> const children = ElementsOf(element);
    for (std::size_t i = 0; i < children.size(); i += 2)
    {
        // The test for a missing value comes before children[i + 1] is used: with three children,
        // i is 2 in the second round and 3 equals the size, so the lone key is refused. An element
        // without children adds nothing to the list.
        if (!IsNamed(children[i], kKey) || i + 1 == children.size())
            ThrowInvalid(children[i], "a key and a value were expected");
        std::string const key = ReadString(children[i]);
        // SetValue and NewSubList would replace the earlier value without a word, so a repeated
        // key is caught here.
        if (list.HasKey(key))
            ThrowInvalid(children[i], "a key is repeated");

        // The sub-list is filled in place; its reference holds because nothing sets this key again
        // meanwhile. The types passed to ReadArray are those of the vectors in PropList::Value, so
        // a new kind of vector has to be added there as well.
        xml_node const value = children[i + 1];
        if (IsNamed(value, kList))
            ReadList(value, list.NewSubList(key), depth + 1);
        else if (IsNamed(value, kArray))
            list.SetValue(key, ReadArray<bool, std::int32_t, std::uint32_t, std::string, std::u16string>(value));
        else
            list.SetValue(key, ReadScalar(value));
    }
}

xml_node OnlyChild(xml_node parent, char const* name)
{
    std::vector<xml_node> const children = ElementsOf(parent);
    if (children.size() != 1 || !IsNamed(children.front(), name))
        ThrowInvalid(std::string("one \"") + name + "\" element was expected");
    return children.front();
}

} // namespace

std::string PropList::OutputAsXMLFragment() const
{
    return FragmentWriter().Write(*this);
}

std::string utils::WriteXMLDocument(PropList const& list, bool indented)
{
    pugi::xml_document document;
    xml_node root = document.append_child(kRoot);
    root.append_attribute("version") = kVersion;
    WriteList(root, list, 0);

    std::ostringstream text;
    // The conditional binds more loosely than the bitwise or, so both raw flags belong to the
    // unindented case; the indented one keeps the XML declaration.
    document.save(text, "\t", indented ? pugi::format_indent : pugi::format_raw | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return std::move(text).str();
}

void utils::ReadPropList(std::string_view xml, PropList& list)
{
    // pugixml hands out names and texts as null-terminated strings, so a null byte inside one
    // would end it early without an error.
    if (xml.find('\0') != xml.npos)
        ThrowInvalid("it holds a null byte");

    // Stray text and a document type are kept in the tree so that they are refused, not skipped.
    constexpr unsigned kOptions =
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_doctype;
    pugi::xml_document document;
    // Parsed as a fragment, text without an element is no syntax error; OnlyChild refuses it
    // afterwards.
    if (auto const parsed = document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8); !parsed)
        ThrowInvalid(parsed.description() + (" at byte " + std::to_string(parsed.offset)));

    xml_node const root = OnlyChild(document, kRoot);
    if (std::string_view(root.attribute("version").value()) != kVersion)
        ThrowInvalid("its version is unknown");

    // Whatever can throw while reading happens on this separate list. The final move assignment is
    // noexcept, which is how the caller's list is either replaced whole or left alone.
    PropList read;
    ReadList(OnlyChild(root, kList), read, 0);
    list = std::move(read);
}

void utils::LoadPropList(std::u16string const& path, PropList& list)
{
    ReadPropList(filesupport::File(path).ReadAll(), list);
}

void utils::SavePropList(std::u16string const& path, PropList const& list)
{
    // The document is complete in memory before WriteAtomically is called, so a list nested too
    // deeply throws before that.
    filesupport::File(path).WriteAtomically(WriteXMLDocument(list, /*indented=*/true));
}

} // namespace kivcore::proplist
