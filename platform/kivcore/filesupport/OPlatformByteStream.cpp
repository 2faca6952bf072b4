#include <kivcore/filesupport/OPlatformByteStream.h>

#include <kivcore/filesupport/FileFaults.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace kivcore::filesupport {

OPlatformByteStream::OPlatformByteStream(File const& file, Mode mode) : mPath(file.Path())
{
    ScopedFileFaults::Check(FileStep::kOpen, mPath);
    int const creation = mode == Mode::kCreateNew ? O_CREAT | O_EXCL : 0;
    mDescriptor = ::open(mPath.c_str(), O_WRONLY | O_CLOEXEC | creation, 0666);
    Check(mDescriptor >= 0);
}

OPlatformByteStream::~OPlatformByteStream()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

void OPlatformByteStream::SetSize(std::uint64_t size)
{
    ScopedFileFaults::Check(FileStep::kResize, mPath);
    Check(::ftruncate(mDescriptor, static_cast<off_t>(size)) == 0);
}

void OPlatformByteStream::Seek(std::uint64_t offset)
{
    Check(::lseek(mDescriptor, static_cast<off_t>(offset), SEEK_SET) >= 0);
}

void OPlatformByteStream::Write(std::string_view bytes)
{
    ScopedFileFaults::Check(FileStep::kWrite, mPath);
    while (!bytes.empty())
    {
        ssize_t const written = ::write(mDescriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else
            Check(errno == EINTR);
    }
}

void OPlatformByteStream::Flush()
{
    ScopedFileFaults::Check(FileStep::kFlush, mPath);
    Check(::fsync(mDescriptor) == 0);
}

void OPlatformByteStream::Close()
{
    ScopedFileFaults::Check(FileStep::kClose, mPath);
    Check(::close(std::exchange(mDescriptor, -1)) == 0);
}

void OPlatformByteStream::Check(bool succeeded) const
{
    if (!succeeded)
        throw file_exception(mPath, std::error_code(errno, std::generic_category()));
}

} // namespace kivcore::filesupport
