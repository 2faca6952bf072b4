/*
 * Implements a list of keys and values that stays in the order of insertion. `FindEntry` serves
 * setting and removing alike, searching the entries one by one or, once there have been sixteen,
 * asking a hash index of their places. Adding and removing must update the entries and the index
 * together. Sub-lists live behind owning pointers, and copying one copies its contents.
 */
#include <kivcore/proplist/PropList.h>

#include <algorithm>
#include <unordered_map>

namespace kivcore::proplist {
namespace {

/// From this many keys on, a list keeps an index of them. Below, a search through the keys is quicker.
constexpr std::size_t kIndexedFrom = 16;
/// Room for the keys of most short lists, taken at the first.
constexpr std::size_t kFirstCapacity = 6;

constexpr std::size_t kNowhere = std::string_view::npos;

} // namespace

/// The places of the keys in the list.
class PropList::Index
{
public:
    explicit Index(std::vector<Entry> const& entries)
    {
        mPlaces.reserve(entries.size());
        for (std::size_t place = 0; place < entries.size(); ++place)
            Add(entries[place].key, place);
    }

    std::size_t Find(std::string_view key) const
    {
        auto const found = mPlaces.find(key);
        return found == mPlaces.end() ? kNowhere : found->second;
    }

    // The index holds its own copy of the key, so it does not depend on strings that move when the
    // vector grows.
    void Add(std::string const& key, std::size_t place) { mPlaces.emplace(key, place); }

    /// The keys behind it move up by one.
    void Remove(std::string_view key, std::size_t place)
    {
        // The key must be present, since erasing the end iterator is undefined.
        mPlaces.erase(mPlaces.find(key));
        // With places 0 to 4, removing 2 turns 3 and 4 into 2 and 3. This visits the whole index.
        for (auto& [other, otherPlace] : mPlaces)
            otherPlace -= otherPlace > place ? 1 : 0;
    }

private:
    /// Finds a key from a view of it.
    struct KeyHash
    {
        using is_transparent = void;
        // Together with `is_transparent` it allows a lookup without building a string.
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> mPlaces;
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

PropList::PropList(PropList const& other) : mEntries(other.mEntries)
{
    // The index stores places, not pointers, so a copy of it fits the copied entries.
    if (other.mIndex)
        mIndex = std::make_unique<Index>(*other.mIndex);
}

PropList::PropList(PropList&& other) noexcept = default;
PropList::~PropList() = default;

// The argument is already a separate list when the swap happens, so assigning a list to itself or
// one of its own sub-lists to it works. The old contents go with the argument.
PropList& PropList::operator=(PropList other) noexcept
{
    mEntries.swap(other.mEntries);
    mIndex.swap(other.mIndex);
    return *this;
}

std::size_t PropList::FindEntry(std::string_view key) const
{
    if (mIndex)
        return mIndex->Find(key);

    for (std::size_t place = 0; place < mEntries.size(); ++place)
    {
        if (mEntries[place].key == key)
            return place;
    }
    return kNowhere;
}

// The key must not be in the list yet; `SetValue` makes sure of that.
void PropList::AddEntry(std::string_view key, Value value)
{
    if (mEntries.empty())
        mEntries.reserve(kFirstCapacity);
    Entry const& entry = mEntries.emplace_back(std::string(key), std::move(value));
    // The sixteenth entry builds the index with itself included. The index then stays, even if
    // removals bring the list below sixteen again.
    if (mIndex)
        mIndex->Add(entry.key, mEntries.size() - 1);
    else if (mEntries.size() == kIndexedFrom)
        mIndex = std::make_unique<Index>(mEntries);
}

void PropList::SetValue(std::string_view key, Value value)
{
    // A key that exists keeps its place in the order.
    if (std::size_t const place = FindEntry(key); place != kNowhere)
        mEntries[place].value = std::move(value);
    else
        AddEntry(key, std::move(value));
}

// The pointer holds only until a key is added or removed, as either may move the entries.
PropList::Value const* PropList::FindValue(std::string_view key) const
{
    std::size_t const place = FindEntry(key);
    return place == kNowhere ? nullptr : &mEntries[place].value;
}

PropList& PropList::NewSubList(std::string_view key)
{
    SubList subList{PropList()};
    // Taken before the move, the reference stays good: moving a `SubList` hands over the pointer,
    // while the list itself stays where it is. It ends when the key is set anew or removed.
    PropList& list = *subList;
    SetValue(key, std::move(subList));
    return list;
}

PropList* PropList::GetSubList(std::string_view key)
{
    SubList const* found = Find<SubList>(key);
    // The const of the holder does not extend to the list behind its pointer, so the caller may
    // change that list.
    return found ? &**found : nullptr;
}

PropList const* PropList::GetSubList(std::string_view key) const
{
    SubList const* found = Find<SubList>(key);
    return found ? &**found : nullptr;
}

void PropList::RemoveKey(std::string_view key)
{
    std::size_t const place = FindEntry(key);
    if (place == kNowhere)
        return;

    // The place was found before either structure changed, and both must drop the key, or later
    // lookups would hit the wrong entries.
    if (mIndex)
        mIndex->Remove(key, place);
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(place));
}

std::vector<std::string> PropList::GetKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(mEntries.size());
    for (Entry const& entry : mEntries)
        keys.push_back(entry.key);
    return keys;
}

// Order counts: the same keys and values inserted in another order make an unequal list. The index
// plays no part.
bool PropList::operator==(PropList const& other) const
{
    return std::ranges::equal(mEntries, other.mEntries,
                              [](Entry const& a, Entry const& b) { return a.key == b.key && a.value == b.value; });
}

} // namespace kivcore::proplist
