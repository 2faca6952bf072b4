/*
 * Stores tunables as text under one mutex and converts them on each read, so a changed value takes
 * effect the next time its reader asks. The typed readers turn their default into text and go
 * through GetEntry, which also makes the entry known to GetEntries.
 */
#include <kivcore/debug/DebugDatabase.h>

#include <kivcore/utility/Immortal.h>
#include <kivcore/utility/Strings.h>

namespace kivcore::debug {
namespace {

template <typename Number>
Number GetNumber(DebugDatabase& database, std::string_view key, Number defaultValue)
{
    std::string const entry = database.GetEntry(key, utility::NumberToString(defaultValue));
    std::string_view text = utility::Trim(entry);
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    // Stays 0 when nothing can be parsed or the value is out of range. Parsing stops at the first
    // character that does not fit: "12px" gives 12, and "2.5" read as an int gives 2.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

DebugDatabase& DebugDatabase::Get()
{
    return utility::Immortal<DebugDatabase>();
}

std::string DebugDatabase::GetEntry(std::string_view key, std::string_view defaultValue)
{
    std::scoped_lock const lock(mMutex);
    Entry& entry = mEntries.try_emplace(std::string(key), Entry{std::string(defaultValue)}).first->second;
    // SetEntry can create an entry before its first reader, with an empty default; this fills it
    // in.
    entry.defaultValue = defaultValue;
    return entry.value;
}

void DebugDatabase::SetEntry(std::string_view key, std::string_view value)
{
    std::scoped_lock const lock(mMutex);
    mEntries[std::string(key)].value = value;
}

void DebugDatabase::RemoveEntry(std::string_view key)
{
    std::scoped_lock const lock(mMutex);
    mEntries.erase(std::string(key));
}

DebugDatabase::Entries DebugDatabase::GetEntries() const
{
    std::scoped_lock const lock(mMutex);
    return mEntries;
}

bool GetDebugBoolValue(DebugDatabase& database, std::string_view key, bool defaultValue)
{
    return database.GetEntry(key, defaultValue ? "true" : "false") == "true";
}

int GetDebugIntValue(DebugDatabase& database, std::string_view key, int defaultValue)
{
    return GetNumber(database, key, defaultValue);
}

double GetDebugDoubleValue(DebugDatabase& database, std::string_view key, double defaultValue)
{
    return GetNumber(database, key, defaultValue);
}

} // namespace kivcore::debug
