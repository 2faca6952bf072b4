/*
 * Writes a newly created file through a POSIX descriptor that the stream owns from construction
 * until `Close` or destruction. Most steps first ask `ScopedFileFaults` whether to fail, then make
 * the system call and turn a failure into a `file_exception` by way of errno. After `Close` the
 * descriptor is -1, and further writes fail.
 */
#include <kivcore/filesupport/OPlatformByteStream.h>

#include <kivcore/filesupport/FileFaults.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kivcore::filesupport {

OPlatformByteStream::OPlatformByteStream(File file) : mFile(std::move(file))
{
    ScopedFileFaults::Check(FileStep::kOpen, mFile.Path());
    mDescriptor = ::open(mFile.Path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    Check(mDescriptor >= 0);
}

OPlatformByteStream::~OPlatformByteStream()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

// Device and inode together identify a file. `lstat` does not follow links, so a link put in its
// place counts as another file.
bool OPlatformByteStream::IsInPlace() const
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(mDescriptor, &opened) == 0 && ::lstat(mFile.Path().c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void OPlatformByteStream::SetSize(std::uint64_t size)
{
    ScopedFileFaults::Check(FileStep::kResize, mFile.Path());
    Check(::ftruncate(mDescriptor, static_cast<off_t>(size)) == 0);
}

void OPlatformByteStream::Seek(std::uint64_t offset)
{
    Check(::lseek(mDescriptor, static_cast<off_t>(offset), SEEK_SET) >= 0);
}

void OPlatformByteStream::Write(std::string_view bytes)
{
    // The kernel caches a large write in large blocks of fresh memory. In a virtual machine that hands its free memory
    // back to the host, those take several times as long to fill.
    constexpr std::size_t kSliceSize = std::size_t{16} * 1024;

    ScopedFileFaults::Check(FileStep::kWrite, mFile.Path());
    while (!bytes.empty())
    {
        // A write may take fewer bytes than offered, so the loop goes on from what was accepted.
        // 40000 bytes go as 16384, 16384 and 7232; a call interrupted by a signal is repeated.
        ssize_t const written = ::write(mDescriptor, bytes.data(), std::min(bytes.size(), kSliceSize));
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else
            Check(errno == EINTR);
    }
}

void OPlatformByteStream::Flush()
{
    ScopedFileFaults::Check(FileStep::kFlush, mFile.Path());
    Check(::fsync(mDescriptor) == 0);
}

void OPlatformByteStream::Close()
{
    ScopedFileFaults::Check(FileStep::kClose, mFile.Path());
    // The descriptor is given up before the result is known. Otherwise the destructor would close
    // the number again after a failure, when it may already belong to another file.
    Check(::close(std::exchange(mDescriptor, -1)) == 0);
}

// Reads errno, so nothing may come between the system call and this check.
void OPlatformByteStream::Check(bool succeeded) const
{
    if (!succeeded)
        throw file_exception(mFile.Path(), std::error_code(errno, std::generic_category()));
}

} // namespace kivcore::filesupport
