#include <kivcore/proplist/PropList.h>

#include <algorithm>
#include <unordered_map>

namespace kivcore::proplist {
namespace {

/// From this many keys on, a list keeps an index of them. Below, a search through the keys is quicker.
constexpr std::size_t kIndexedFrom = 16;
/// Room for the keys of most lists, taken at the first.
constexpr std::size_t kFirstCapacity = 8;

} // namespace

class PropList::Index
{
public:
    explicit Index(std::vector<std::unique_ptr<Entry>> const& entries)
    {
        mEntries.reserve(entries.size());
        for (std::unique_ptr<Entry> const& entry : entries)
            Add(*entry);
    }

    Entry* Find(std::string_view key) const
    {
        auto const found = mEntries.find(key);
        return found == mEntries.end() ? nullptr : found->second;
    }

    void Add(Entry& entry) { mEntries.emplace(entry.key, &entry); }
    void Remove(std::string_view key) { mEntries.erase(key); }

private:
    /// The keys are those of the entries.
    std::unordered_map<std::string_view, Entry*> mEntries;
};

PropList::SubList::SubList(PropList list) : mList(std::make_unique<PropList>(std::move(list))) {}
PropList::SubList::SubList(SubList const& other) : SubList(*other) {}
PropList::SubList::SubList(SubList&& other) noexcept = default;
PropList::SubList::~SubList() = default;

PropList::SubList& PropList::SubList::operator=(SubList other) noexcept
{
    mList.swap(other.mList);
    return *this;
}

PropList::PropList() = default;

PropList::PropList(PropList const& other)
{
    mEntries.reserve(other.mEntries.size());
    for (std::unique_ptr<Entry> const& entry : other.mEntries)
        mEntries.push_back(std::make_unique<Entry>(*entry));
    if (other.mIndex)
        mIndex = std::make_unique<Index>(mEntries);
}

PropList::PropList(PropList&& other) noexcept = default;
PropList::~PropList() = default;

PropList& PropList::operator=(PropList other) noexcept
{
    mEntries.swap(other.mEntries);
    mIndex.swap(other.mIndex);
    return *this;
}

PropList::Entry* PropList::FindEntry(std::string_view key) const
{
    if (mIndex)
        return mIndex->Find(key);

    auto const found = std::ranges::find(
        mEntries, key, [](std::unique_ptr<Entry> const& entry) { return std::string_view(entry->key); });
    return found == mEntries.end() ? nullptr : found->get();
}

void PropList::AddEntry(std::string_view key, Value value)
{
    if (mEntries.empty())
        mEntries.reserve(kFirstCapacity);
    Entry& entry = *mEntries.emplace_back(std::make_unique<Entry>(Entry{std::string(key), std::move(value)}));
    if (mIndex)
        mIndex->Add(entry);
    else if (mEntries.size() == kIndexedFrom)
        mIndex = std::make_unique<Index>(mEntries);
}

void PropList::SetValue(std::string_view key, Value value)
{
    if (Entry* const entry = FindEntry(key))
        entry->value = std::move(value);
    else
        AddEntry(key, std::move(value));
}

PropList::Value const* PropList::FindValue(std::string_view key) const
{
    Entry const* const entry = FindEntry(key);
    return entry ? &entry->value : nullptr;
}

PropList& PropList::NewSubList(std::string_view key)
{
    SubList subList{PropList()};
    PropList& list = *subList;
    SetValue(key, std::move(subList));
    return list;
}

PropList* PropList::GetSubList(std::string_view key)
{
    SubList const* found = Find<SubList>(key);
    return found ? &**found : nullptr;
}

PropList const* PropList::GetSubList(std::string_view key) const
{
    SubList const* found = Find<SubList>(key);
    return found ? &**found : nullptr;
}

void PropList::RemoveKey(std::string_view key)
{
    auto const found = std::ranges::find(
        mEntries, key, [](std::unique_ptr<Entry> const& entry) { return std::string_view(entry->key); });
    if (found == mEntries.end())
        return;

    if (mIndex)
        mIndex->Remove(key);
    mEntries.erase(found);
}

std::vector<std::string> PropList::GetKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(mEntries.size());
    for (std::unique_ptr<Entry> const& entry : mEntries)
        keys.push_back(entry->key);
    return keys;
}

bool PropList::operator==(PropList const& other) const
{
    return std::ranges::equal(mEntries, other.mEntries,
                              [](auto const& a, auto const& b) { return a->key == b->key && a->value == b->value; });
}

} // namespace kivcore::proplist
