#include <kivcore/proplist/PropList.h>

#include <algorithm>

namespace kivcore::proplist {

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
PropList::PropList(PropList const& other) = default;
PropList::PropList(PropList&& other) noexcept = default;
PropList::~PropList() = default;

PropList& PropList::operator=(PropList other) noexcept
{
    mEntries.swap(other.mEntries);
    mNextOrder = other.mNextOrder;
    return *this;
}

void PropList::SetValue(std::string_view key, Value value)
{
    if (auto const found = mEntries.find(key); found != mEntries.end())
        found->second.value = std::move(value);
    else
        mEntries.emplace(key, Entry{mNextOrder++, std::move(value)});
}

PropList::Value const* PropList::FindValue(std::string_view key) const
{
    auto const found = mEntries.find(key);
    return found == mEntries.end() ? nullptr : &found->second.value;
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
    mEntries.erase(std::string(key));
}

std::vector<std::string> PropList::GetKeys() const
{
    std::vector<std::pair<std::uint64_t, std::string const*>> ordered;
    for (auto const& [key, entry] : mEntries)
        ordered.emplace_back(entry.order, &key);
    std::ranges::sort(ordered);

    std::vector<std::string> keys;
    keys.reserve(mEntries.size());
    for (auto const& [order, key] : ordered)
        keys.push_back(*key);
    return keys;
}

bool PropList::operator==(PropList const& other) const
{
    return GetKeys() == other.GetKeys() &&
           std::ranges::equal(mEntries, other.mEntries,
                              [](auto const& a, auto const& b) { return a.second.value == b.second.value; });
}

} // namespace kivcore::proplist
