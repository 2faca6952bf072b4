/*
 * Turns JSON text into a tree of Variant values and back, with nlohmann::json as the step between.
 * Parsing builds the library's own tree first, then Import copies it level by level; Export does
 * the reverse before the text is dumped. The remaining functions change or search such a tree in
 * place, and need a Variant that already holds an object or an array.
 */
#include <kivcore/serialization/JSON.h>

#include <kivcore/config/Error.h>

#include <nlohmann/json.hpp>

namespace kivcore::serialization {
namespace {

using nlohmann::json;

constexpr int kSerializationErrors = 106;
constexpr int kInvalidJSON = 20;
constexpr int kMaxDepth = 200;

[[noreturn]] void ThrowInvalid(std::string_view reason)
{
    config::ThrowError(config::ErrorLevel::kError, "$$$/kivcore/serialization/Error/InvalidJSON=Not valid JSON: @0.",
                       kSerializationErrors, kInvalidJSON, {utility::UTF8to16(reason)});
}

// The parser stores a number without a minus sign as unsigned, so 5 arrives as std::uint64_t and
// -5 as std::int64_t; FromVariant accepts either. The outermost value has depth 0. Null ends in
// the default case as an empty Variant.
Variant Import(json const& value, int depth)
{
    if (depth > kMaxDepth)
        ThrowInvalid("nested too deeply");

    switch (value.type())
    {
    case json::value_t::boolean:
        return value.get<bool>();
    case json::value_t::number_integer:
        return value.get<std::int64_t>();
    case json::value_t::number_unsigned:
        return value.get<std::uint64_t>();
    case json::value_t::number_float:
        return value.get<double>();
    case json::value_t::string:
        return value.get<std::string>();
    case json::value_t::array:
    {
        Array array;
        for (json const& element : value)
            array.push_back(Import(element, depth + 1));
        return array;
    }
    case json::value_t::object:
    {
        Object object;
        for (auto const& member : value.items())
            object.emplace(member.key(), Import(member.value(), depth + 1));
        return object;
    }
    default:
        return {};
    }
}

json Export(Variant const& value)
{
    if (value.empty())
        return nullptr;
    if (auto const* flag = boost::any_cast<bool>(&value))
        return *flag;
    if (auto const* integer = boost::any_cast<std::int64_t>(&value))
        return *integer;
    if (auto const* integer = boost::any_cast<std::uint64_t>(&value))
        return *integer;
    if (auto const* number = boost::any_cast<double>(&value))
        return *number;
    if (auto const* text = boost::any_cast<std::string>(&value))
        return *text;
    if (auto const* elements = boost::any_cast<Array>(&value))
    {
        json array = json::array();
        for (Variant const& element : *elements)
            array.push_back(Export(element));
        return array;
    }

    // boost::any_cast matches types exactly, so whatever is none of the kinds above, such as a
    // plain int, raises boost::bad_any_cast here. ToVariant gives numbers the wide types that are
    // looked for.
    json object = json::object();
    for (auto const& [key, member] : boost::any_cast<Object const&>(value))
        object[key] = Export(member);
    return object;
}

} // namespace

Variant JSONParse(std::string_view text)
{
    try
    {
        return Import(json::parse(text), 0);
    }
    catch (json::exception const& error)
    {
        ThrowInvalid(error.what());
    }
}

std::string GetJSONUTF8String(Variant const& value, bool indent)
{
    constexpr int kIndentWidth = 4;
    constexpr int kOneLine = -1;
    // Broken UTF-8 in a string comes out as the replacement character instead of raising an
    // exception; valid characters beyond ASCII are written as they are.
    return Export(value).dump(indent ? kIndentWidth : kOneLine, ' ', /*ensure_ascii=*/false,
                              json::error_handler_t::replace);
}

void AddToObject(Variant& object, std::string key, Variant value)
{
    boost::any_cast<Object&>(object).insert_or_assign(std::move(key), std::move(value));
}

void AppendToArray(Variant& array, Variant value)
{
    boost::any_cast<Array&>(array).push_back(std::move(value));
}

Variant const* GetVariantInObject(Variant const& object, std::string_view key)
{
    auto const& members = boost::any_cast<Object const&>(object);
    // The pointer that is returned leads into the object's own map, so it lasts until that member
    // is removed or the object goes.
    auto const found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

} // namespace kivcore::serialization
