#pragma once

#include <kivcore/filesupport/File.h>

#include <cstdint>
#include <string_view>

namespace kivcore::filesupport {

/// Writes a new file at any offset, unbuffered. Every failure raises a `file_exception`.
class OPlatformByteStream
{
public:
    /// Makes the file. Fails if the name is taken, by a symbolic link too.
    explicit OPlatformByteStream(File file);

    /// Closes without a word: call `Close` to learn whether the bytes arrived.
    ~OPlatformByteStream();

    OPlatformByteStream(OPlatformByteStream const&) = delete;
    OPlatformByteStream& operator=(OPlatformByteStream const&) = delete;

    File const& GetFile() const { return mFile; }

    /// False once the file has been deleted, or its name has gone to another file.
    bool IsInPlace() const;

    /// Cuts or extends the file to exactly this length.
    void SetSize(std::uint64_t size);

    void Seek(std::uint64_t offset);
    void Write(std::string_view bytes);

    /// Returns when the bytes are on the disk.
    void Flush();
    void Close();

private:
    void Check(bool succeeded) const;

    File mFile;
    int mDescriptor = -1;
};

} // namespace kivcore::filesupport
