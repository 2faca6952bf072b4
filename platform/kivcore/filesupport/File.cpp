/*
 * Implements paths to files and folders on top of std::filesystem and POSIX calls, taking and
 * giving text as UTF-16 while the stored path is UTF-8. A failed operation raises a
 * `file_exception` with the system's error number, whereas the existence queries and the clean-up
 * of temporaries swallow errors. `WriteAtomically` resolves links, fills a uniquely named
 * temporary through `OPlatformByteStream` and renames it over the target; `RemoveWriteTemporaries`
 * recognises leftovers by that same name pattern. The chosen settings folder is state shared by
 * the whole process, behind a mutex.
 */
#include <kivcore/filesupport/File.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/filesupport/FileFaults.h>
#include <kivcore/filesupport/OPlatformByteStream.h>
#include <kivcore/utility/Guid.h>
#include <kivcore/utility/Immortal.h>
#include <kivcore/utility/ScopeExit.h>

#include <boost/date_time/posix_time/conversion.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivcore::filesupport {
namespace {

namespace fs = std::filesystem;
using utility::UTF16to8;
using utility::UTF8to16;

constexpr int kFileErrors = 103;

// An empty path means that no folder has been set.
struct PreferencesFolder
{
    std::mutex mutex;
    fs::path path;
};

// Must run before any other call that could overwrite errno.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

void Check(fs::path const& path, std::error_code error)
{
    if (error)
        throw file_exception(path, error);
}

// If the working folder cannot be determined, the path comes back as it was given.
fs::path MakeAbsolute(fs::path const& path)
{
    std::error_code error;
    fs::path const absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

fs::path ConfigHome()
{
    // A relative value is ignored, since its meaning would change with the working folder.
    if (char const* folder = std::getenv("XDG_CONFIG_HOME"); folder && fs::path(folder).is_absolute())
        return folder;
    if (char const* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config";
    // Without HOME the user database decides; a user id without an entry there ends up with
    // "./.config".
    passwd const* user = getpwuid(getuid());
    return fs::path(user ? user->pw_dir : ".") / ".config";
}

// `canonical` fails for a file that does not exist yet, so a first write goes to the plain
// absolute path.
fs::path ResolveLinks(fs::path const& path)
{
    std::error_code error;
    fs::path const resolved = fs::canonical(path, error);
    return error ? MakeAbsolute(path) : resolved;
}

// Does its best only: without a source file, or on failure, the new file keeps the permissions it
// was created with.
void CopyPermissions(fs::path const& from, fs::path const& to)
{
    std::error_code error;
    if (fs::file_status const status = fs::status(from, error); !error)
        fs::permissions(to, status.permissions(), error);
}

constexpr std::string_view kTemporaryPrefix = ".";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The unique id lets several writers work in one folder at once. `IsTemporaryName` must be changed
// along with this format, or leftovers would stay for good.
std::string MakeTemporaryName()
{
    return std::string(kTemporaryPrefix) + utility::Guid::CreateUnique().ToString() + std::string(kTemporarySuffix);
}

/// Whether `MakeTemporaryName` could have made the name: the id is written as 8-4-4-4-12 hexadecimal digits, in
/// lower case.
bool IsTemporaryName(std::string_view name)
{
    constexpr std::string_view kIdShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // 1 + 36 + 4 = 41 characters. With the length settled first, prefix and suffix cannot overlap
    // and the middle is exactly the id.
    if (name.size() != kTemporaryPrefix.size() + kIdShape.size() + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return false;

    auto const fits = [](char shape, char c) {
        return shape == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    };
    return std::ranges::equal(kIdShape, name.substr(kTemporaryPrefix.size(), kIdShape.size()), fits);
}

/// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void FlushFolder(fs::path const& folder)
{
    // The result of the sync is dropped, because the rename has already happened and cannot be
    // taken back.
    if (int const descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0)
    {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

// Only the number of the error is kept, not its category; `WriteAtomically` rebuilds the error
// from that number.
file_exception::file_exception(fs::path const& path, std::error_code error)
    : kiv_exception(config::ErrorLevel::kError,
                    config::WideLocalizedString("$$$/kivcore/filesupport/Error/FileError=Cannot use \"@0\": @1.",
                                                {UTF8to16(path.native()), UTF8to16(error.message())}),
                    kFileErrors, error.value())
{}

File::File(std::u16string const& path) : mPath(UTF16to8(path)) {}

// An absolute name replaces the folder altogether, as `operator/` of paths does.
File::File(Dir const& folder, std::u16string const& name) : mPath(folder.Path() / UTF16to8(name)) {}

std::u16string File::FullPath() const
{
    return UTF8to16(MakeAbsolute(mPath).native());
}

std::u16string File::GetName() const
{
    return UTF8to16(mPath.filename().native());
}

File File::Absolute() const
{
    return File(MakeAbsolute(mPath));
}

std::u16string File::GetExtension() const
{
    return UTF8to16(mPath.extension().native());
}

// Made absolute first, since a bare name such as "a.txt" has an empty parent path.
Dir File::Parent() const
{
    return Dir(MakeAbsolute(mPath).parent_path());
}

// Follows links. A folder of this name counts as no file, and so does a path that cannot be
// examined.
bool File::Exists() const
{
    std::error_code error;
    return fs::is_regular_file(mPath, error);
}

std::uint64_t File::Size() const
{
    std::error_code error;
    std::uint64_t const size = fs::file_size(mPath, error);
    Check(mPath, error);
    return size;
}

boost::posix_time::ptime File::Modified() const
{
    struct stat status = {};
    if (::stat(mPath.c_str(), &status) != 0)
        throw file_exception(mPath, LastError());
    // Nanoseconds are cut, not rounded: 1999 become 1 microsecond.
    return boost::posix_time::from_time_t(status.st_mtim.tv_sec) +
           boost::posix_time::microseconds(status.st_mtim.tv_nsec / 1000);
}

void File::Create() const
{
    // The stream refuses a name that is taken, so a folder of this name raises an error. Closing
    // explicitly reports a failure that the destructor would hide.
    if (!Exists())
        OPlatformByteStream(*this).Close();
}

void File::Delete() const
{
    ScopedFileFaults::Check(FileStep::kDelete, mPath);
    // Removes a symbolic link itself, not the file it points to.
    if (::unlink(mPath.c_str()) != 0 && errno != ENOENT)
        throw file_exception(mPath, LastError());
}

void File::Rename(File const& target) const
{
    ScopedFileFaults::Check(FileStep::kRename, target.mPath);
    std::error_code error;
    fs::rename(mPath, target.mPath, error);
    Check(target.mPath, error);
}

std::string File::ReadAll() const
{
    // Asking for the size also turns away folders, and pipes that would block for ever.
    std::string bytes(Size(), '\0');
    std::FILE* const stream = std::fopen(mPath.c_str(), "rbe");
    if (!stream)
        throw file_exception(mPath, LastError());
    // Also runs when reading throws; the exception has taken errno by then, so `fclose` cannot
    // disturb it.
    utility::ScopeExit const close([&] { std::fclose(stream); });

    // The file may have been replaced by a longer one since.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream));
    // If the size was 10 and the file now has 12 bytes, `fread` takes 10 and this loop the other
    // 2. A file that has shrunk was already cut to what was read.
    for (int byte = std::fgetc(stream); byte != EOF; byte = std::fgetc(stream))
        bytes += static_cast<char>(byte);
    // `fgetc` returns EOF for a failure as well as for the end, so the two are told apart here.
    if (std::ferror(stream))
        throw file_exception(mPath, LastError());
    return bytes;
}

void File::WriteAtomically(std::string_view bytes) const
{
    // Renaming onto a link would replace the link, so the file behind it becomes the target.
    File const target(ResolveLinks(mPath));
    fs::path const folder = target.mPath.parent_path();
    // It must lie in the target's own folder, because a rename cannot cross file systems.
    File const temporary(folder / MakeTemporaryName());
    try
    {
        OPlatformByteStream stream(temporary);
        // The descriptor is already open for writing, so even a read-only mode taken from the
        // target does not stop the writes below.
        CopyPermissions(target.mPath, temporary.mPath);
        stream.Write(bytes);
        // Must come before the rename; otherwise a power cut could leave the target's name on a
        // file whose bytes never reached the disk.
        stream.Flush();
        stream.Close();
        temporary.Rename(target);
    }
    catch (file_exception const& error)
    {
        ::unlink(temporary.mPath.c_str());
        // The caller knows nothing of the temporary, so the error is raised again with the
        // caller's path. Its number comes from the caught exception, as `unlink` may have changed
        // errno.
        throw file_exception(mPath, std::error_code(error.GetNumber2(), std::generic_category()));
    }
    FlushFolder(folder);
}

Dir::Dir(std::u16string const& path) : mPath(UTF16to8(path)) {}

Dir::Dir(Dir const& parent, std::u16string const& name) : mPath(parent.mPath / UTF16to8(name)) {}

Dir Dir::PrefDir()
{
    auto& chosen = utility::Immortal<PreferencesFolder>();
    std::scoped_lock const lock(chosen.mutex);
    // The default is worked out at each call, so it follows changes to the environment until a
    // folder is set.
    return Dir(chosen.path.empty() ? ConfigHome() / program_invocation_short_name : chosen.path);
}

void Dir::SetPrefDir(Dir const& folder)
{
    auto& chosen = utility::Immortal<PreferencesFolder>();
    std::scoped_lock const lock(chosen.mutex);
    // Stored as absolute, so that a later change of the working folder does not move the settings.
    chosen.path = MakeAbsolute(folder.mPath);
}

std::u16string Dir::FullPath() const
{
    return UTF8to16(MakeAbsolute(mPath).native());
}

bool Dir::Exists() const
{
    std::error_code error;
    return fs::is_directory(mPath, error);
}

void Dir::Create() const
{
    // A folder that exists takes no file step, so no fault is asked for either.
    if (Exists())
        return;

    ScopedFileFaults::Check(FileStep::kOpen, mPath);
    std::error_code error;
    fs::create_directories(mPath, error);
    Check(mPath, error);
}

// Call it only while nobody is writing in this folder: the temporary of a write in progress
// matches too, and its rename would then fail.
void Dir::RemoveWriteTemporaries() const
{
    std::error_code error;
    // A missing or unreadable folder sets the error at once, and the loop does not run.
    for (fs::directory_iterator entry(mPath, error), end; !error && entry != end; entry.increment(error))
    {
        // The status of the entry itself, not of what a link points to.
        std::error_code ignored;
        if (IsTemporaryName(entry->path().filename().native()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular)
            fs::remove(entry->path(), ignored);
    }
}

} // namespace kivcore::filesupport
