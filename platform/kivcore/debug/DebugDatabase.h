#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace kivcore::debug {

/// Named tunables, kept as text, that a developer can change while the application runs. Safe on any thread.
class DebugDatabase
{
public:
    struct Entry
    {
        std::string value;
        std::string defaultValue;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    static DebugDatabase& Get();

    /// The value that was set, or else the default. From now on the entry is listed by `GetEntries`.
    std::string GetEntry(std::string_view key, std::string_view defaultValue);
    void SetEntry(std::string_view key, std::string_view value);

    /// Forgets the entry, so that its readers get their default again.
    void RemoveEntry(std::string_view key);

    Entries GetEntries() const;

private:
    mutable std::mutex mMutex;
    Entries mEntries;
};

/// True for the text "true" alone.
bool GetDebugBoolValue(DebugDatabase& database, std::string_view key, bool defaultValue);

/// An entry that does not begin with a number reads as 0.
int GetDebugIntValue(DebugDatabase& database, std::string_view key, int defaultValue);
double GetDebugDoubleValue(DebugDatabase& database, std::string_view key, double defaultValue);

} // namespace kivcore::debug
