#pragma once

#include <kivcore/filesupport/File.h>
#include <kivcore/serialization/JSON.h>
#include <kivcore/utility/Guid.h>
#include <kivnet/Response.h>

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <vector>

namespace twisted {
class defer;
}

namespace kivworkspace::http {

/// The part of a file that one request fetches.
struct HTTPDownloadChunk
{
    std::uint64_t mStartByte = 0;

    /// Included.
    std::uint64_t mEndByte = 0;
    bool mComplete = false;
    kivcore::utility::Guid mID = kivcore::utility::Guid::CreateUnique();

    /// Set while the request waits for its turn or its answer.
    boost::shared_ptr<twisted::defer> mRequest;
};

/// All that is needed to go on with a download.
struct HTTPDownloadStreamState
{
    kivcore::utility::ImmutableString mUrl;
    kivnet::Headers mHeaders;
    kivcore::filesupport::File mOutput;
    boost::posix_time::ptime mStarted;

    /// 0 until the size probe has answered.
    std::int64_t mSize = 0;
    std::string mETag;
    std::int64_t mDownloadedSize = 0;
    std::vector<HTTPDownloadChunk> mChunks;
    kivcore::filesupport::File mTempFile;
};

/// The JSON form, in which a paused download is kept. A missing key reads as the field's empty value.
kivcore::serialization::Variant WriteStreamState(HTTPDownloadStreamState const& state);
kivcore::serialization::Variant WriteChunkState(HTTPDownloadChunk const& chunk);
HTTPDownloadStreamState ReadStreamState(kivcore::serialization::Variant const& object);
HTTPDownloadChunk ReadChunkState(kivcore::serialization::Variant const& object);

} // namespace kivworkspace::http
