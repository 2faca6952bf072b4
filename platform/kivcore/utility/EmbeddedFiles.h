#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kivcore::utility {

/// The files that were compiled into one module. The build makes an instance for each module from its assets folder.
class EmbeddedFiles
{
public:
    /// Contents by path.
    using Files = std::map<std::string_view, std::string_view>;

    EmbeddedFiles(std::string module, Files files);
    ~EmbeddedFiles();

    EmbeddedFiles(EmbeddedFiles const&) = delete;
    EmbeddedFiles& operator=(EmbeddedFiles const&) = delete;

    /// The contents of a file, by its path below the module's assets folder.
    static std::optional<std::string_view> Find(std::string_view module, std::string_view path);

private:
    std::string mModule;
    Files mFiles;
};

} // namespace kivcore::utility
