#pragma once

#include <string>
#include <vector>

/// File operations on plain paths. None of them throws: those that can fail answer whether they worked.
namespace kivcore::utility::FileUtils {

bool FileExists(std::u16string const& path);

/// True when the folder exists afterwards.
bool EnsureDirectoryExists(std::u16string const& path);

/// False also when the name is taken.
bool CreateNewFile(std::u16string const& path);

/// False also when there was no such file.
bool RemoveFile(std::u16string const& path);

/// The destination is replaced in one step, or not at all.
bool Copy(std::u16string const& source, std::u16string const& destination);
bool RemoveReadOnlyAttribute(std::u16string const& path);

std::u16string GetParentPath(std::u16string const& path);
std::u16string BuildPathSpec(std::u16string const& folder, std::u16string const& name);

/// The path of the first of "base.ext", "base2.ext", "base3.ext"... whose name is free in the folder and in all of
/// `otherFolders`. The extension includes its dot.
std::u16string UniqueFileName(std::u16string const& folder, std::u16string const& base, std::u16string const& extension,
                              std::vector<std::u16string> const& otherFolders = {});

/// The paths of the files that lie directly in a folder, sorted.
std::vector<std::u16string> ContainedFiles(std::u16string const& folder);

} // namespace kivcore::utility::FileUtils
