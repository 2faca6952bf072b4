/*
 * Keeps one function for the whole process, behind a mutex, which `Check` asks whether a file step
 * should fail. The constructor installs it and the destructor clears it.
 */
#include <kivcore/filesupport/FileFaults.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/utility/Immortal.h>

#include <mutex>

namespace kivcore::filesupport {
namespace {

struct Faults
{
    std::mutex mutex;
    ScopedFileFaults::Function shouldFail;
};

void Install(ScopedFileFaults::Function shouldFail)
{
    auto& faults = utility::Immortal<Faults>();
    std::scoped_lock const lock(faults.mutex);
    faults.shouldFail = std::move(shouldFail);
}

} // namespace

ScopedFileFaults::ScopedFileFaults(Function shouldFail)
{
    Install(std::move(shouldFail));
}

ScopedFileFaults::~ScopedFileFaults()
{
    Install(nullptr);
}

void ScopedFileFaults::Check(FileStep step, std::filesystem::path const& path)
{
    auto& faults = utility::Immortal<Faults>();
    std::scoped_lock const lock(faults.mutex);
    // The lock is held during the call, so the function must not itself take a checked file step
    // or install another function.
    if (faults.shouldFail && faults.shouldFail(step, path))
        throw file_exception(path, std::make_error_code(std::errc::no_space_on_device));
}

} // namespace kivcore::filesupport
