#pragma once

#include <kivcore/config/Error.h>

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kivcore::filesupport {

class Dir;

/// What every failed file operation raises. Its text names the file and the reason; its second number is the system's
/// error code.
class file_exception : public config::kiv_exception
{
public:
    file_exception(std::filesystem::path const& path, std::error_code error);
};

/// The path of a file, which need not exist.
class File
{
public:
    File() = default;
    explicit File(std::filesystem::path path) : mPath(std::move(path)) {}
    explicit File(std::u16string const& path);
    File(Dir const& folder, std::u16string const& name);

    std::filesystem::path const& Path() const { return mPath; }
    std::u16string FullPath() const;
    std::u16string GetName() const;

    /// The same file, whatever becomes of the working folder.
    File Absolute() const;

    /// With its dot.
    std::u16string GetExtension() const;
    Dir Parent() const;

    bool Exists() const;
    std::uint64_t Size() const;

    /// In UTC, to the microsecond.
    boost::posix_time::ptime Modified() const;

    /// Makes an empty file. One that exists is left as it is.
    void Create() const;

    /// A file that does not exist is no error.
    void Delete() const;

    /// Gives the file the target's path, replacing a file that is there in one step.
    void Rename(File const& target) const;

    std::string ReadAll() const;

    /// Writes a temporary file beside this one, flushes it to disk and renames it, so that a full disk or a crash at
    /// any moment leaves the old content or the new. Permissions and a symbolic link to the file survive.
    void WriteAtomically(std::string_view bytes) const;

    bool operator==(File const&) const = default;

private:
    std::filesystem::path mPath;
};

/// The path of a folder, which need not exist.
class Dir
{
public:
    explicit Dir(std::filesystem::path path) : mPath(std::move(path)) {}
    explicit Dir(std::u16string const& path);
    Dir(Dir const& parent, std::u16string const& name);

    /// Where the application keeps its settings: the folder that the host has set, or else one named after the program
    /// in `$XDG_CONFIG_HOME` or `~/.config`.
    static Dir PrefDir();

    /// An empty path brings the default back.
    static void SetPrefDir(Dir const& folder);

    std::filesystem::path const& Path() const { return mPath; }
    std::u16string FullPath() const;

    bool Exists() const;

    /// Makes the folder and whatever is missing above it.
    void Create() const;

    /// Removes the temporary files that `File::WriteAtomically` leaves in this folder when the program dies during a
    /// write. Nothing else goes: not a file whose name only looks alike, nor a link or folder of such a name, nor
    /// anything below. Raises nothing; what cannot be removed stays.
    void RemoveWriteTemporaries() const;

private:
    std::filesystem::path mPath;
};

} // namespace kivcore::filesupport
