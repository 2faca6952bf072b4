#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kivcore::proplist {

/// A tree of typed values under UTF-8 keys, which remembers the order in which the keys were added. Types are exact: a
/// value that was set as `int` is not found as `unsigned`. A pointer to a sub-list stays valid until its key is set
/// again or removed; a pointer to another value, until a key of its list is added, set or removed.
class PropList
{
public:
    /// Lets a list be a value of a list.
    class SubList
    {
    public:
        SubList(PropList list);
        SubList(SubList const& other);
        SubList(SubList&& other) noexcept;
        SubList& operator=(SubList other) noexcept;
        ~SubList();

        PropList& operator*() const { return *mList; }
        bool operator==(SubList const& other) const { return *mList == *other.mList; }

    private:
        std::unique_ptr<PropList> mList;
    };

    using Value = std::variant<bool, std::int32_t, std::uint32_t, float, double, std::string, std::u16string,
                               std::vector<bool>, std::vector<std::int32_t>, std::vector<std::uint32_t>,
                               std::vector<std::string>, std::vector<std::u16string>, SubList>;

    PropList();
    PropList(PropList const& other);
    PropList(PropList&& other) noexcept;
    PropList& operator=(PropList other) noexcept;
    ~PropList();

    /// Takes any of the types of `Value`, a string literal or a `PropList`. A key that exists keeps its place.
    void SetValue(std::string_view key, Value value);

    /// False, with `value` untouched, when the key is missing or holds another type.
    template <typename T>
    bool GetValue(std::string_view key, T& value) const
    {
        T const* found = Find<T>(key);
        if (found)
            value = *found;
        return found != nullptr;
    }

    template <typename T>
    T GetValueOr(std::string_view key, T fallback) const
    {
        GetValue(key, fallback);
        return fallback;
    }

    /// Null when the key is missing or holds another type.
    template <typename T>
    T const* Find(std::string_view key) const
    {
        return std::get_if<T>(FindValue(key));
    }

    Value const* FindValue(std::string_view key) const;

    /// An empty sub-list, in place of whatever the key held.
    PropList& NewSubList(std::string_view key);

    /// Null when the key is missing or holds a plain value.
    PropList* GetSubList(std::string_view key);
    PropList const* GetSubList(std::string_view key) const;

    bool HasKey(std::string_view key) const { return FindValue(key) != nullptr; }
    void RemoveKey(std::string_view key);
    std::vector<std::string> GetKeys() const;

    /// Calls `visit(key, value)` for each key, in order. The visitor must not change the list.
    template <typename Visit>
    void ForEach(Visit const& visit) const
    {
        for (Entry const& entry : mEntries)
            visit(std::string_view(entry.key), std::as_const(entry.value));
    }

    bool IsEmpty() const { return mEntries.empty(); }

    /// The list as compact XML, to be kept in a string and read back with `utils::ReadPropList`.
    std::string OutputAsXMLFragment() const;

    /// The same keys in the same order, with equal values of the same types.
    bool operator==(PropList const& other) const;

private:
    struct Entry
    {
        std::string key;
        Value value;
    };
    class Index;

    /// Where the key is in `mEntries`, or nowhere.
    std::size_t FindEntry(std::string_view key) const;
    void AddEntry(std::string_view key, Value value);

    /// In the order in which the keys were added.
    std::vector<Entry> mEntries;
    /// Finds the keys of a long list; a short one is searched through.
    std::unique_ptr<Index> mIndex;
};

namespace utils {

/// Replaces the list by the one in an XML document or fragment. Text that is not a whole, well-formed property list
/// raises a `config::kiv_exception` and leaves the list as it was.
void ReadPropList(std::string_view xml, PropList& list);

/// The list as an XML document, which files hold indented. Unindented, it is the text of `OutputAsXMLFragment`, which
/// writes the same bytes by a quicker road.
std::string WriteXMLDocument(PropList const& list, bool indented);

/// `ReadPropList` from a file. A file that cannot be read raises a `filesupport::file_exception`.
void LoadPropList(std::u16string const& path, PropList& list);

/// Writes the file in one step: whatever happens meanwhile, it holds its old content or the new. A failure raises a
/// `filesupport::file_exception`.
void SavePropList(std::u16string const& path, PropList const& list);

} // namespace utils
} // namespace kivcore::proplist
