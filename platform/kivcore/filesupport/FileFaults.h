#pragma once

#include <filesystem>
#include <functional>

namespace kivcore::filesupport {

/// The steps by which files are changed.
enum class FileStep
{
    kOpen, ///< For writing; also making a file or a folder.
    kResize,
    kWrite,
    kFlush,
    kClose,
    kRename,
    kDelete
};

/// While it lives, the file steps that its function picks fail as on a full disk. For tests, which cannot rely on
/// permissions since root ignores them. One at a time; the function is called on the thread that takes the step.
class [[nodiscard]] ScopedFileFaults
{
public:
    /// For `kRename` the path is the target.
    using Function = std::function<bool(FileStep step, std::filesystem::path const& path)>;

    explicit ScopedFileFaults(Function shouldFail);
    ~ScopedFileFaults();

    ScopedFileFaults(ScopedFileFaults const&) = delete;
    ScopedFileFaults& operator=(ScopedFileFaults const&) = delete;

    /// Raises a `file_exception` if this step is to fail.
    static void Check(FileStep step, std::filesystem::path const& path);
};

} // namespace kivcore::filesupport
