/*
 * Turns failures of the file classes into plain answers. Operations that change the disk through
 * them run in one wrapper that answers false on a file exception, while the direct calls of
 * std::filesystem take an error code instead.
 */
#include <kivcore/utility/FileUtils.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/filesupport/OPlatformByteStream.h>

#include <algorithm>

namespace kivcore::utility::FileUtils {
namespace {

namespace fs = std::filesystem;
using filesupport::Dir;
using filesupport::File;
using filesupport::OPlatformByteStream;

// Other exceptions, such as std::bad_alloc, pass through.
template <typename Operation>
bool Succeeds(Operation const& operation)
{
    try
    {
        operation();
        return true;
    }
    catch (filesupport::file_exception const&)
    {
        return false;
    }
}

} // namespace

bool FileExists(std::u16string const& path)
{
    return File(path).Exists();
}

bool EnsureDirectoryExists(std::u16string const& path)
{
    return Succeeds([&] { Dir(path).Create(); });
}

bool CreateNewFile(std::u16string const& path)
{
    // The stream is made only for its effect on the disk and goes away at once.
    return Succeeds([&] { OPlatformByteStream const stream{File(path)}; });
}

bool RemoveFile(std::u16string const& path)
{
    return FileExists(path) && Succeeds([&] { File(path).Delete(); });
}

bool Copy(std::u16string const& source, std::u16string const& destination)
{
    // The source is read into memory before the write begins, so one that cannot be read leaves
    // the destination as it was.
    return Succeeds([&] { File(destination).WriteAtomically(File(source).ReadAll()); });
}

bool RemoveReadOnlyAttribute(std::u16string const& path)
{
    std::error_code error;
    fs::permissions(File(path).Path(), fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

std::u16string GetParentPath(std::u16string const& path)
{
    return File(path).Parent().FullPath();
}

std::u16string BuildPathSpec(std::u16string const& folder, std::u16string const& name)
{
    return File(Dir(folder), name).FullPath();
}

std::u16string UniqueFileName(std::u16string const& folder, std::u16string const& base, std::u16string const& extension,
                              std::vector<std::u16string> const& otherFolders)
{
    std::u16string name = base + extension;
    // Captures `name` by reference, so each round checks the current candidate.
    auto const holdsName = [&](std::u16string const& candidate) {
        std::error_code error;
        // The link itself is looked at, not its target, so a dangling link also takes the name. A
        // folder that is missing holds no names.
        return fs::exists(fs::symlink_status(File(Dir(candidate), name).Path(), error));
    };
    // With "a.txt" and "a2.txt" taken, the loop passes over both and stops at "a3.txt".
    for (int number = 2; holdsName(folder) || std::ranges::any_of(otherFolders, holdsName); ++number)
        name = base + AsciiToUTF16(NumberToString(number)) + extension;
    return BuildPathSpec(folder, name);
}

std::vector<std::u16string> ContainedFiles(std::u16string const& folder)
{
    std::vector<std::u16string> paths;
    std::error_code error;
    // A folder that cannot be opened gives an empty result; an error on the way ends the loop and
    // keeps the paths found so far.
    for (fs::directory_iterator entry(Dir(folder).Path(), error), end; !error && entry != end; entry.increment(error))
    {
        if (File const file(entry->path()); file.Exists())
            paths.push_back(file.FullPath());
    }
    // The iterator promises no order of its own.
    std::ranges::sort(paths);
    return paths;
}

} // namespace kivcore::utility::FileUtils
