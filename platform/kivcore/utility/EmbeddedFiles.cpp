/*
 * Instances enter a list when they are constructed and leave it when they are destroyed; a lookup
 * walks that list.
 */
#include <kivcore/utility/EmbeddedFiles.h>

#include <vector>

namespace kivcore::utility {

namespace {

std::vector<EmbeddedFiles const*>& Modules()
{
    // Made on first use, so it is there even when an instance in another file is constructed
    // before this file's statics.
    static std::vector<EmbeddedFiles const*> modules;
    return modules;
}

} // namespace

EmbeddedFiles::EmbeddedFiles(std::string module, Files files) : mModule(std::move(module)), mFiles(std::move(files))
{
    Modules().push_back(this);
}

EmbeddedFiles::~EmbeddedFiles()
{
    std::erase(Modules(), this);
}

std::optional<std::string_view> EmbeddedFiles::Find(std::string_view module, std::string_view path)
{
    // When two instances bear the same module name, the earlier one that has the path wins.
    for (EmbeddedFiles const* files : Modules())
    {
        if (auto const found = files->mFiles.find(path); files->mModule == module && found != files->mFiles.end())
            return found->second;
    }
    return std::nullopt;
}

} // namespace kivcore::utility
