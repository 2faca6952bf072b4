#pragma once

#include <kivcore/filesupport/File.h>

#include <cstdint>
#include <string_view>

namespace kivcore::filesupport {

/// Writes a file at any offset, unbuffered. Every failure raises a `file_exception`.
class OPlatformByteStream
{
public:
    enum class Mode
    {
        kCreateNew,   ///< Fails if the name is taken, by a symbolic link too.
        kOpenExisting ///< Keeps the bytes that the file holds.
    };

    OPlatformByteStream(File const& file, Mode mode);

    /// Closes without a word: call `Close` to learn whether the bytes arrived.
    ~OPlatformByteStream();

    OPlatformByteStream(OPlatformByteStream const&) = delete;
    OPlatformByteStream& operator=(OPlatformByteStream const&) = delete;

    /// Cuts or extends the file to exactly this length.
    void SetSize(std::uint64_t size);

    void Seek(std::uint64_t offset);
    void Write(std::string_view bytes);

    /// Returns when the bytes are on the disk.
    void Flush();
    void Close();

private:
    void Check(bool succeeded) const;

    std::filesystem::path mPath;
    int mDescriptor = -1;
};

} // namespace kivcore::filesupport
