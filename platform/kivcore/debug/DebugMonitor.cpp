/*
 * Keeps a process-wide list of live sources, which enter it on construction and leave it on
 * destruction. Queries walk the list under its mutex and call the sources' functions while holding
 * it. A built-in source reports the memory figures of the process.
 */
#include <kivcore/debug/DebugMonitor.h>

#include <fstream>
#include <mutex>
#include <vector>

namespace kivcore::debug {

namespace {

struct Sources
{
    /// Recursive, because describing something may make or destroy a source.
    std::recursive_mutex mutex;
    // Not owned. The order of construction is the order in which texts of one category appear.
    std::vector<DebugMonitorSource const*> all;
    std::uint64_t changeCount = 0;
};

Sources& GetSources()
{
    // Created by the first source that registers, even during static initialization, and therefore
    // destroyed after the static kMemory below.
    static Sources sources;
    return sources;
}

std::string DescribeMemory()
{
    constexpr std::pair<std::string_view, std::string_view> kFigures[] = {
        {"VmRSS:", "Resident: "}, {"VmHWM:", "Most resident: "}, {"VmSize:", "Address space: "}};

    std::string text;
    // If the file cannot be opened, the loop does not run and the text is empty. A line "VmRSS:
    // 1234 kB" becomes "Resident: 1234 kB".
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        for (auto const& [name, label] : kFigures)
            if (line.starts_with(name))
                text.append(text.empty() ? "" : "\n").append(label).append(line, line.find_first_of("0123456789"));
    return text;
}

DebugMonitorSource const kMemory("Memory", DescribeMemory);

} // namespace

DebugMonitorSource::DebugMonitorSource(std::string category, std::function<std::string()> describe)
    : mCategory(std::move(category)), mDescribe(std::move(describe))
{
    Sources& sources = GetSources();
    std::scoped_lock const lock(sources.mutex);
    sources.all.push_back(this);
    ++sources.changeCount;
}

DebugMonitorSource::~DebugMonitorSource()
{
    Sources& sources = GetSources();
    // Waits while another thread is describing, so the function is not destroyed during its call
    // there.
    std::scoped_lock const lock(sources.mutex);
    std::erase(sources.all, this);
    ++sources.changeCount;
}

bool GetDebugMonitorCategories(std::set<std::string>& categories)
{
    Sources& sources = GetSources();
    std::scoped_lock const lock(sources.mutex);
    for (DebugMonitorSource const* const source : sources.all)
        categories.insert(source->mCategory);
    return !sources.all.empty();
}

std::string GetDebugInformation(std::string const& category)
{
    Sources& sources = GetSources();
    std::scoped_lock const lock(sources.mutex);
    std::string text;
    // Counts by index and asks for the size each time, because a described source may add another,
    // and the vector's growth would invalidate iterators.
    for (std::size_t i = 0; i < sources.all.size(); ++i)
        if (sources.all[i]->mCategory == category)
            text += (text.empty() ? "" : "\n") + sources.all[i]->mDescribe();
    return text;
}

std::uint64_t GetIdentifierMapChangeCount()
{
    std::scoped_lock const lock(GetSources().mutex);
    return GetSources().changeCount;
}

} // namespace kivcore::debug
