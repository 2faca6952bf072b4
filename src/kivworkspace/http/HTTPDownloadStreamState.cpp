/*
 * Turns the state of a download into a JSON value and back, so that `HTTPDownloadStream::HandOver`
 * can park it as text. Writing and reading mirror each other under the same keys, and a key
 * changed on one side alone would read as an empty value, without an error. Text that may not be
 * UTF-8 goes through one pair of helpers, and the chunks through a pair of their own. What belongs
 * to a running request, its id and its deferred, is not written.
 */
#include <kivworkspace/http/HTTPDownloadStreamState.h>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

namespace kivworkspace::http {
namespace {

using namespace kivcore::serialization;
using kivcore::filesupport::File;
using kivcore::utility::ImmutableString;

template <typename T>
T Read(Variant const& object, std::string_view key)
{
    Variant const* member = GetVariantInObject(object, key);
    return member ? FromVariant<T>(*member) : T();
}

/// Paths, headers and entity tags need not be UTF-8, and then a JSON string would change them: those become an array of
/// their bytes.
Variant EncodeText(std::string const& text)
{
    // The round trip through UTF-16 shows whether the text would survive as a string. The bytes 61
    // FF are not UTF-8, and when they come back changed they are stored as [97, 255].
    if (kivcore::utility::UTF16to8(kivcore::utility::UTF8to16(text)) == text)
        return text;

    Array bytes;
    // By way of `unsigned char` the byte 0xFF counts as 255, where a signed `char` would make it
    // -1.
    for (char const byte : text)
        bytes.emplace_back(std::uint64_t{static_cast<unsigned char>(byte)});
    return bytes;
}

std::string DecodeText(Variant const& value)
{
    // The pointer form of `any_cast` gives null for another type instead of throwing, so a plain
    // string takes the branch below.
    auto const* const bytes = boost::any_cast<Array>(&value);
    if (!bytes)
        return FromVariant<std::string>(value);

    std::string text;
    for (Variant const& byte : *bytes)
        text += static_cast<char>(FromVariant<std::uint8_t>(byte));
    return text;
}

std::string ReadText(Variant const& object, std::string_view key)
{
    Variant const* member = GetVariantInObject(object, key);
    return member ? DecodeText(*member) : std::string();
}

File ReadFile(Variant const& object, std::string_view key)
{
    return File(std::filesystem::path(ReadText(object, key)));
}

Variant WriteFile(File const& file)
{
    return EncodeText(file.Absolute().Path().native());
}

} // namespace

Variant WriteStreamState(HTTPDownloadStreamState const& state)
{
    Variant headers = Array();
    // The headers are pairs in arrays and not members of an object: a JSON key has to be a string,
    // and could not hold a name that was encoded as bytes.
    for (auto const& [name, value] : state.mHeaders)
        AppendToArray(headers, Array{EncodeText(name.str()), EncodeText(value.str())});

    Variant chunks = Array();
    for (HTTPDownloadChunk const& chunk : state.mChunks)
        AppendToArray(chunks, WriteChunkState(chunk));

    Variant object = Object();
    AddToObject(object, "mUrl", EncodeText(state.mUrl.str()));
    AddToObject(object, "mHeaders", std::move(headers));
    AddToObject(object, "mOutput", WriteFile(state.mOutput));
    // A special time, such as the `not_a_date_time` of a download that has not started, is written
    // as empty text, which the reader skips.
    AddToObject(object, "mStarted", state.mStarted.is_special() ? std::string() : to_simple_string(state.mStarted));
    AddToObject(object, "mSize", state.mSize);
    AddToObject(object, "mETag", EncodeText(state.mETag));
    AddToObject(object, "mDownloadedSize", state.mDownloadedSize);
    AddToObject(object, "mTempFile", WriteFile(state.mTempFile));
    AddToObject(object, "mChunks", std::move(chunks));
    return object;
}

Variant WriteChunkState(HTTPDownloadChunk const& chunk)
{
    return Object{{"mStartByte", chunk.mStartByte}, {"mEndByte", chunk.mEndByte}, {"mComplete", chunk.mComplete}};
}

HTTPDownloadStreamState ReadStreamState(Variant const& object)
{
    HTTPDownloadStreamState state;
    state.mUrl = ImmutableString::CreateDynamic(ReadText(object, "mUrl"));
    state.mOutput = ReadFile(object, "mOutput");
    state.mSize = Read<std::int64_t>(object, "mSize");
    state.mETag = ReadText(object, "mETag");
    state.mDownloadedSize = Read<std::int64_t>(object, "mDownloadedSize");
    state.mTempFile = ReadFile(object, "mTempFile");

    if (auto const started = ReadText(object, "mStarted"); !started.empty())
        state.mStarted = boost::posix_time::time_from_string(started);
    for (Variant const& header : Read<Array>(object, "mHeaders"))
    {
        auto const pair = FromVariant<Array>(header);
        state.mHeaders.emplace(DecodeText(pair.at(0)), DecodeText(pair.at(1)));
    }
    for (Variant const& chunk : Read<Array>(object, "mChunks"))
        state.mChunks.push_back(ReadChunkState(chunk));
    return state;
}

HTTPDownloadChunk ReadChunkState(Variant const& object)
{
    // The id and the request are left to their default initialisers: the chunk gets a new id and
    // has no request.
    return {Read<std::uint64_t>(object, "mStartByte"), Read<std::uint64_t>(object, "mEndByte"),
            Read<bool>(object, "mComplete")};
}

} // namespace kivworkspace::http
