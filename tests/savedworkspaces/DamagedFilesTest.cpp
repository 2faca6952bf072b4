/*
 * Damages saved workspaces and settings in ways drawn from a seed, and checks that they are either
 * taken over into a sound arrangement or refused without any change. Mutator distorts values in a
 * property list or characters in its XML and returns the XML. One test restores a workspace from
 * the result, the other reopens the manager on it. Since a new Mutator is made for every seed and
 * the input stays the same, a seed named in a failure gives the same damage again.
 */
#include "savedworkspaces/SavedTest.h"

#include <kivcore/utility/Strings.h>

#include <boost/algorithm/string/replace.hpp>

#include <random>

namespace test {
namespace {

namespace fs = std::filesystem;

std::string Repeat(std::string const& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

/// Damages a property list file in one to three ways that depend on the seed alone.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : mRandom(seed) {}

    // Takes the list by value, so the caller's stays whole for the next seed. Distort for strings
    // calls this again for a list that is stored as text inside another.
    std::string Damage(PropList list)
    {
        bool const asText = Below(3) == 0;
        for (std::size_t left = asText ? 0 : 1 + Below(3); left > 0; --left)
            DamageList(list);

        std::string xml = list.OutputAsXMLFragment();
        if (asText)
            DamageText(xml);
        return xml;
    }

private:
    using Place = std::pair<PropList*, std::string>;

    // Gives 0 to limit - 1; the limit must not be 0. The plain remainder is used because the
    // standard distributions may give other numbers with another library, while the engine's own
    // sequence is fixed.
    std::size_t Below(std::size_t limit) { return mRandom() % limit; }

    template <typename T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    void DamageText(std::string& text)
    {
        if (text.empty())
            return;

        std::size_t const at = Below(text.size());
        switch (Below(5))
        {
        case 0:
            return text.resize(at);
        case 1:
            // Flipping a single bit can also leave bytes that are not valid UTF-8.
            text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
            return;
        case 2:
            text.insert(at, text.substr(at, Below(200)));
            return;
        case 3:
            // Puts a chain of 3000 nested lists before an existing one. If that one was the value
            // of a key, the chain takes its place and the old list follows under the new key
            // "Deep", so the XML stays well formed and the depth itself is tested.
            if (std::size_t const list = text.find("<prop.list>", at); list != text.npos)
                text.insert(list, Repeat("<prop.list><key>Sub1</key>", 3000) + "<true/>" +
                                      Repeat("</prop.list>", 3000) + "<key>Deep</key>");
            return;
        default:
            // Replaces one digit and not the whole number, so 12 can become -92.
            if (std::size_t const digit = text.find_first_of("0123456789", at); digit != text.npos)
                text.replace(digit, 1, OneOf({"-9", "99999999", "99999999999999999999", "nan", "1e99"}));
        }
    }

    static void CollectPlaces(PropList& list, std::vector<Place>& places)
    {
        for (std::string const& key : list.GetKeys())
        {
            places.emplace_back(&list, key);
            // A list marked "Nested" is one that Distort has already put under splitters. It can
            // be chosen as a whole, but nothing inside it is collected.
            if (PropList* const sub = list.GetSubList(key); sub && !sub->HasKey("Nested"))
                CollectPlaces(*sub, places);
        }
    }

    void DamageList(PropList& root)
    {
        std::vector<Place> places;
        // Collected anew for each round, because the round before may have removed or replaced
        // lists that the pointers led to.
        CollectPlaces(root, places);
        if (places.empty())
            return;

        // The pairs are copies, so the key stays valid while its entry is removed. Both may name
        // the same place.
        auto const [list, key] = places[Below(places.size())];
        auto const [otherList, otherKey] = places[Below(places.size())];
        std::size_t const choice = Below(8);
        if (choice == 0)
            return list->RemoveKey(key);

        // Of eight choices, 0 removes the entry, 1 puts another entry's value here, possibly of a
        // different type, and the other six distort the value it has.
        PropList::Value value = choice == 1 ? *otherList->FindValue(otherKey) : *list->FindValue(key);
        if (choice != 1)
            std::visit([this](auto& typed) { Distort(typed); }, value);
        list->SetValue(key, std::move(value));
    }

    void Distort(bool& value) { value = !value; }
    void Distort(int& value) { value = OneOf({INT_MIN, -40000, -1, 0, 1, 2, 7, 40000, INT_MAX}); }
    void Distort(unsigned& value) { value = OneOf({0u, 1u, 2u, 3u, 6u, 7u, 9u, 1u << 31, UINT_MAX}); }
    void Distort(float& value) { value = OneOf({NAN, INFINITY, -1e30f, -0.5f, 0.0f, 1.0f, 1e30f}); }
    void Distort(double&) {}

    void Distort(std::string& value)
    {
        // Some strings hold a property list as XML. Half of the time such a string is parsed and
        // damaged inside, which reaches values that changes to the characters would rarely hit.
        if (value.starts_with("<") && Below(2))
        {
            PropList fragment;
            try
            {
                // If reading fails, the damage goes on with whatever the fragment holds by then;
                // an empty list is left as it is.
                kivcore::proplist::utils::ReadPropList(value, fragment);
            }
            catch (kivcore::config::kiv_exception const&)
            {}
            value = Damage(fragment);
        }
        else if (Below(2))
            DamageText(value);
        else
            value = OneOf({"", "A", "Bar", "Hides", "Kept", "0", "010"});
    }

    void Distort(std::u16string& value)
    {
        std::string text = kivcore::utility::UTF16to8(value);
        DamageText(text);
        value = Below(4) ? kivcore::utility::UTF8to16(text) : OneOf({u"", u"One", u"$$$/x=", u"/"});
    }

    template <typename T>
    void Distort(std::vector<T>& values)
    {
        std::size_t const choice = Below(4);
        // The new size is 0 to one more than before, so the vector can shrink, stay or gain a
        // default element.
        if (choice == 0 || values.empty())
            return values.resize(Below(values.size() + 2));

        std::size_t const at = Below(values.size());
        T value = values[at];
        if (choice == 1)
            return values.push_back(value);

        Distort(value);
        values[at] = value;
    }

    /// Puts the list under a chain of splitters, the first of which also has it as its other side.
    void Distort(PropList::SubList& sub)
    {
        // Copied first, because the list is emptied below. With a depth of 2 the result is
        // Splitter with Sub2 = original and Sub1 = another Splitter, whose Sub1 is the original
        // again, so its contents occur twice.
        PropList const original = *sub;
        // The first call may choose a deep chain; from then on the flag keeps the depth at 1.
        int const depth = std::exchange(mNestedDeep, true) ? 1 : OneOf({1, 1, 1, 2, 20, 240, 300});
        PropList* element = &(*sub = PropList());
        element->SetValue("Nested", true);
        for (int level = 0; level < depth; ++level)
        {
            PropList& splitter = element->NewSubList("Splitter");
            if (level == 0)
                splitter.SetValue("Sub2", original);
            element = &splitter.NewSubList("Sub1");
        }
        *element = original;
    }

    std::mt19937 mRandom;
    /// Two deep chains would be more than a property list lets itself be written with.
    bool mNestedDeep = false;
};

PropList Parse(std::string const& xml)
{
    PropList list;
    kivcore::proplist::utils::ReadPropList(xml, list);
    return list;
}

/// The parameter picks a run of seeds, so that the runs can go side by side.
class DamagedFiles : public ManagerTest, public testing::WithParamInterface<unsigned>
{
protected:
    void ForEachSeed(unsigned count, std::function<void(Mutator&)> const& check)
    {
        // Run 2 with a count of 500 takes seeds 1000 to 1499, so runs neither overlap nor leave
        // gaps. The first failure ends the loop.
        for (unsigned seed = GetParam() * count; seed < (GetParam() + 1) * count && !HasFailure(); ++seed)
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Mutator mutator(seed);
            check(mutator);
        }
    }
};

TEST_P(DamagedFiles, AWorkspaceRestoresSoundlyOrIsRefusedWithTheScreenUnchanged)
{
    Workspace::SetStackedTabPanelsEnabled(true);
    Arrange("V([A Hides B] H({C D} [Hides2 E])) | [F] | [Hides G]");
    MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);
    workspace->RemoveWindow(&WindowOf("G"), /*keepData=*/true);
    for (char const* type : {"Hides", "B", "Hides2", "E"})
        Close(type);
    MainWindow().GetLayoutManager()->SetMaximizedFrame(GroupOf("A").GetLMFrame());
    // Saved once and damaged afresh for every seed. The workspace itself goes on from the last
    // restore, which is why each seed saves the state before it.
    PropList const valid = Save();

    int restored = 0;
    int refused = 0;
    ForEachSeed(500, [&](Mutator& mutator) {
        std::string const xml = mutator.Damage(valid);
        PropList const before = Save();
        try
        {
            // Parse can throw as well, and XML that cannot be read counts as refused. Every other
            // successful restore leaves out the maximized state.
            Restore(Parse(xml), /*restoreMaximized=*/restored % 2 == 0);
        }
        catch (kivcore::config::kiv_exception const& error)
        {
            ++refused;
            EXPECT_FALSE(error.GetText().empty());
            EXPECT_EQ(Save(), before);
            return;
        }

        // What was only stored for later must be safe to use as well.
        ++restored;
        // E was closed and the window of G removed with its data kept, so their saved data is put
        // to use here.
        MainWindow().ReanimateFrame("E");
        workspace->ReanimateWindow("G");
        ExpectSoundArrangement();
    });
    // Without these limits the test could pass although nearly all seeds ended the same way.
    EXPECT_GT(restored, 100);
    EXPECT_GT(refused, 50);
}

TEST_P(DamagedFiles, SettingsNeverHideAWorkspaceFileOrLeadOutOfTheFolders)
{
    Create(u"Mine", "[X]");
    Visit(u"One");
    Visit(u"Shipped");

    // The settings hold times and paths, which must not change what a seed does.
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(prefs.parent_path()))
        fs::last_write_time(entry,
                            std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(1500000000)));
    manager->FlushManagerSettings();
    std::string const root = prefs.parent_path();
    // The folder's path differs between machines and would shift every position in the text. A
    // short mark stands for it during the damage and is turned back before the file is written.
    PropList const valid = Parse(boost::replace_all_copy(ReadFile(settingsFile), root, "/@"));
    std::vector const files{FileOf(u"Mine"), FileOf(u"One"), FileOf(u"Shipped")};

    ForEachSeed(250, [&](Mutator& mutator) {
        WriteFile(settingsFile, boost::replace_all_copy(mutator.Damage(valid), "/@", root));
        ReopenManager();
        manager->ApplyDefaultMainWindowSize();

        std::vector<fs::path> listed;
        for (std::u16string const& name : Listed())
        {
            // Names without a file are passed over. The three files must then be listed exactly
            // once, and a file from anywhere else would be one too many.
            if (!FileOf(name).empty())
                listed.push_back(FileOf(name));
        }
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(files));
        ExpectSoundArrangement();
    });
}

// The end is excluded, so the runs are 0 to 3, with 2000 seeds for workspaces and 1000 for
// settings.
INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::Range(0u, 4u));

} // namespace
} // namespace test
