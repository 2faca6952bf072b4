#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace kivcore::debug {

/// Offers live figures under a category name for as long as it lives. The texts of several sources with the same
/// category are shown one below the other.
class [[nodiscard]] DebugMonitorSource
{
public:
    /// `describe` gives lines of UTF-8 text. It runs on the thread that asks, and never once the destructor returned.
    DebugMonitorSource(std::string category, std::function<std::string()> describe);
    ~DebugMonitorSource();

    DebugMonitorSource(DebugMonitorSource const&) = delete;
    DebugMonitorSource& operator=(DebugMonitorSource const&) = delete;

private:
    friend bool GetDebugMonitorCategories(std::set<std::string>&);
    friend std::string GetDebugInformation(std::string const&);

    std::string mCategory;
    std::function<std::string()> mDescribe;
};

/// Adds the names of all categories, and answers whether there are any.
bool GetDebugMonitorCategories(std::set<std::string>& categories);

/// The current text of a category; empty for an unknown one.
std::string GetDebugInformation(std::string const& category);

/// Grows whenever a source comes or goes.
std::uint64_t GetIdentifierMapChangeCount();

} // namespace kivcore::debug
