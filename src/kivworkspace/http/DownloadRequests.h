#pragma once

#include <kivworkspace/deferred/Defer.h>
#include <kivworkspace/http/RequestChannel.h>

#include <cstdint>
#include <string>

// The two kinds of request that a download makes, each as a deferred, and the reading of their answers.

namespace kivworkspace::http {

/// What the size probe learns about the remote file.
struct AssetMeta
{
    std::uint64_t size = 0;

    /// Empty when the server sent none.
    std::string eTag;
};

/// Bytes of a file, both ends included.
struct ByteRange
{
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    std::uint64_t Length() const { return last - first + 1; }
};

/// Asks for the first byte, following up to three redirects. Fires with an `AssetMeta`.
twisted::result_ptr RequestAssetSize(RequestChannelPtr const& channel, kivcore::utility::Guid const& id,
                                     kivcore::utility::ImmutableString const& url, kivnet::Headers const& headers);

/// Fires with the `kivnet::ResponsePtr` of a successful answer that has a body, so that the body is never copied.
twisted::result_ptr RequestChunkRange(RequestChannelPtr const& channel, kivcore::utility::Guid const& id,
                                      kivcore::utility::ImmutableString const& url, kivnet::Headers const& headers,
                                      unsigned index, unsigned count, ByteRange range);

/// The failure to report unless the answer holds exactly that range of exactly that file.
twisted::failure_ptr CheckChunk(kivnet::Response const& response, ByteRange range, AssetMeta const& asset);

/// The size of the whole file, or 0 when the answer does not tell it.
std::uint64_t ParseAssetSize(kivnet::Response const& response);

/// The value of the last header of that name, or an empty text.
std::string GetHeader(kivnet::Headers const& headers, kivcore::utility::ImmutableString const& name);

/// A failure in the shape of a response: the status if it has one, else 0, and its text as the payload.
kivnet::ResponsePtr DescribeFailure(twisted::failure const& failure);

} // namespace kivworkspace::http
