/*
 * Gathers written pieces in a buffer that Flush passes to the sink as one string.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kivcore {

/// Collects text and hands it to a sink when flushed.
class UTF16OutputStream
{
public:
    using Sink = std::function<void(std::u16string const&)>;

    explicit UTF16OutputStream(Sink sink) : mSink(std::move(sink)) {}

    UTF16OutputStream(UTF16OutputStream const&) = delete;
    UTF16OutputStream& operator=(UTF16OutputStream const&) = delete;

    UTF16OutputStream& operator<<(std::u16string_view text)
    {
        mPending += text;
        return *this;
    }

    void Flush()
    {
        // The buffer is emptied before the sink runs, so text that the sink itself writes waits
        // for the next Flush.
        if (!mPending.empty())
            mSink(std::exchange(mPending, {}));
    }

private:
    Sink mSink;
    std::u16string mPending;
};

} // namespace kivcore
