/*
 * Tests property lists and their XML form, mostly by writing a list, reading it back and
 * comparing. Fixed samples cover each kind of value, and lists drawn from awkward texts with a
 * fixed seed cover combinations of them, so a failure can be repeated. Exact expected markup is
 * checked separately, because a round trip would not notice an error that writer and reader share.
 * The remaining tests deal with order and lookup, malformed input, and saves that fail halfway.
 */
#include "support/ScratchFolder.h"

#include <kivcore/filesupport/File.h>
#include <kivcore/filesupport/FileFaults.h>
#include <kivcore/proplist/PropList.h>

#include <gmock/gmock.h>

#include <bit>
#include <climits>
#include <functional>
#include <random>

namespace {

using namespace kivcore::filesupport;
using namespace kivcore::proplist;
using namespace std::string_literals;
using kivcore::config::kiv_exception;
using testing::ElementsAre;

// Starts from an empty list, so the result holds nothing but what the text gave. An exception from
// the reader passes through to the test.
PropList Read(std::string const& xml)
{
    PropList list;
    utils::ReadPropList(xml, list);
    return list;
}

// The pairs go in as raw markup without escaping, which lets a test put malformed content inside a
// valid frame.
std::string Document(std::string const& pairs)
{
    return "<prop.map version='4'><prop.list>" + pairs + "</prop.list></prop.map>";
}

PropList EveryKindOfValue()
{
    PropList list;
    // Keys keep the order in which they were set, and this one would come last if they were
    // sorted.
    list.SetValue("z comes first", true);
    list.SetValue("int", INT_MIN);
    list.SetValue("uint", 7u);
    list.SetValue("float", 0.1f);
    list.SetValue("double", 1.0 / 3);
    list.SetValue("", "an empty key");
    // The s suffix keeps the NUL at the end of the key. A plain literal would be cut off there.
    list.SetValue(" <key>\r\0"s, u"wide \U0001F600");
    list.SetValue("bools", std::vector{true, false});
    // An empty array still has an element type, which must survive although no element shows it.
    list.SetValue("no ints", std::vector<int>());
    list.SetValue("uints", std::vector{0u, UINT_MAX});
    // The samples mix texts that XML can carry, such as tabs and markup characters, with others
    // that it cannot: control characters, invalid UTF-8, and a carriage return, which an XML
    // parser would turn into a line feed.
    list.SetValue("narrow",
                  std::vector{""s, " "s, "\n"s, " a\tb\n "s, "a\r\nb"s, "\0\x01"s, "\xFF\xC3"s, "é&amp;]]>"s});
    list.SetValue("wide", std::vector{u""s, u"\t"s, u"\xD800 alone"s, u"\xFFFF"s, u"\0"s});
    list.NewSubList("empty");
    // The object expression is evaluated before the argument, so the fragment already contains
    // outer with a still empty inner. It is a whole document stored as text, and its own markup
    // must come back as text.
    list.NewSubList("outer").NewSubList("inner").SetValue("fragment", list.OutputAsXMLFragment());
    return list;
}

TEST(PropList, TypesAreExactAndKeysKeepTheirPlace)
{
    PropList list;
    list.SetValue("b", 1);
    list.NewSubList("c").SetValue("x", "text");
    list.SetValue("a", 2);
    // The value is a signed 1. Asking for an unsigned one does not convert it but yields the
    // fallback, and a number is no sublist either.
    EXPECT_EQ(list.GetValueOr("b", 9u), 9u);
    EXPECT_FALSE(list.GetSubList("b"));

    PropList const copy = list;
    // Replacing a value may change its type but not its place: b stays in front of c and a.
    list.SetValue("b", 3u);
    // The copy was taken before this change and still says "text" below, so sublists are copied in
    // depth and not shared.
    list.GetSubList("c")->SetValue("x", "changed");
    EXPECT_THAT(list.GetKeys(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(list.GetValueOr("b", 9u), 3u);
    EXPECT_EQ(copy.GetSubList("c")->GetValueOr("x", ""s), "text");
}

TEST(PropList, FragmentsAndFilesLoseNothing)
{
    PropList const list = EveryKindOfValue();
    EXPECT_EQ(Read(list.OutputAsXMLFragment()), list);

    test::ScratchFolder folder;
    // The non-ASCII name also sends the path itself through the conversion to UTF-16 and back.
    std::u16string const path = File(folder / "Größe.xml").FullPath();
    utils::SavePropList(path, list);
    PropList loaded;
    utils::LoadPropList(path, loaded);
    EXPECT_EQ(loaded, list);
}

TEST(PropList, FloatsComeBackToTheBit)
{
    // As IEEE floats these are minus zero, the smallest denormal, the largest finite number, minus
    // infinity, a NaN with a payload and a negative NaN.
    std::vector<std::uint32_t> patterns{0x80000000, 1, 0x7F7FFFFF, 0xFF800000, 0x7FC00123, 0xFFC00000};
    std::generate_n(std::back_inserter(patterns), 1000, std::mt19937(1));
    for (std::uint32_t const bits : patterns)
    {
        // The pattern fills both halves, so the low bits of the double count too: 1 becomes
        // 0x0000000100000001.
        std::uint64_t const wideBits = std::uint64_t{bits} << 32 | bits;
        PropList list;
        list.SetValue("f", std::bit_cast<float>(bits));
        list.SetValue("d", std::bit_cast<double>(wideBits));
        list = Read(list.OutputAsXMLFragment());
        // Bits are compared because == would reject equal NaNs and would accept 0 in place of -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*list.Find<float>("f")), bits);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*list.Find<double>("d")), wideBits);
    }
}

/// Texts that are written as they stand, marked up, or as hexadecimal, in both encodings.
std::vector<std::string> const kTrickyTexts{""s,
                                            " "s,
                                            "\t"s,
                                            "\n"s,
                                            "\r"s,
                                            "\0"s,
                                            "a\0b"s,
                                            "\x01\x1F"s,
                                            "\x7F"s,
                                            "&amp;"s,
                                            "<a>"s,
                                            "]]>"s,
                                            "\"'"s,
                                            "&#13;"s,
                                            "é"s,
                                            "\xEF\xBF\xBD"s,
                                            "\xFF"s,
                                            "\xC3"s,
                                            "\xC0\x80"s,
                                            "\xED\xA0\x80"s,
                                            "\xEF\xBF\xBE"s,
                                            "\xEF\xBF\xBF"s,
                                            "\xF0\x9F\x98\x80"s,
                                            "\xF4\x90\x80\x80"s,
                                            "\xC2\x85"s,
                                            "a\r\nb"s,
                                            "x < y && y > z"s};
std::vector<std::u16string> const kTrickyWideTexts{u""s,       u"\t"s,     u"\r"s,     u"\0"s,      u"\x1F"s,
                                                   u"&<>"s,    u"é"s,      u"\xD800"s, u"\xDC00x"s, u"\xD83D\xDE00"s,
                                                   u"\xFFFD"s, u"\xFFFE"s, u"\xFFFF"s, u"\x85"s,    u"a\nb"s};

/// Up to three of the tricky texts, one after another.
template <typename Text>
Text RandomPieces(std::vector<Text> const& pieces, std::mt19937& random)
{
    // Both bounds are inclusive, hence the minus one. The pieces must not be empty, since size() -
    // 1 would then wrap round to a huge number.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    Text text;
    for (int piece = std::uniform_int_distribution(0, 3)(random); piece > 0; --piece)
        text += pieces[pick(random)];
    return text;
}

std::string RandomText(std::mt19937& random)
{
    return RandomPieces(kTrickyTexts, random);
}

std::u16string RandomWideText(std::mt19937& random)
{
    return RandomPieces(kTrickyWideTexts, random);
}

// T is named by the caller, as it cannot be deduced from make. Zero to three elements come out, so
// empty arrays occur as well.
template <typename T>
std::vector<T> RandomArray(std::mt19937& random, auto const& make)
{
    std::vector<T> values;
    std::generate_n(std::back_inserter(values), std::uniform_int_distribution(0, 3)(random), make);
    return values;
}

/// Keys and values of every kind, drawn from the tricky texts. A key may come twice.
PropList RandomList(std::mt19937& random, int depth)
{
    // The generator's result type may be wider than 32 bits. The cast gives the exact type that
    // decides which kind of value is stored.
    auto const bits = [&] { return static_cast<std::uint32_t>(random()); };
    auto const flag = [&] { return bits() % 2 == 0; };
    auto const integer = [&] { return static_cast<std::int32_t>(bits()); };
    auto const text = [&] { return RandomText(random); };
    auto const wideText = [&] { return RandomWideText(random); };
    std::vector<std::function<PropList::Value()>> makers{
        flag,
        integer,
        bits,
        [&] { return std::bit_cast<float>(bits()); },
        [&] { return std::bit_cast<double>(std::uint64_t{bits()} << 32 | bits()); },
        text,
        wideText,
        [&] { return RandomArray<bool>(random, flag); },
        [&] { return RandomArray<std::int32_t>(random, integer); },
        [&] { return RandomArray<std::uint32_t>(random, bits); },
        [&] { return RandomArray<std::string>(random, text); },
        [&] { return RandomArray<std::u16string>(random, wideText); }};
    // Each level passes on a smaller depth, and at 0 the maker for sublists is left out, which
    // ends the recursion.
    if (depth > 0)
        makers.emplace_back([&] { return RandomList(random, depth - 1); });

    PropList list;
    for (int keys = std::uniform_int_distribution(0, 6)(random); keys > 0; --keys)
        list.SetValue(RandomText(random), makers[bits() % makers.size()]());
    return list;
}

TEST(PropList, FragmentsAreTheBytesOfTheDocument)
{
    std::vector<PropList> lists{EveryKindOfValue(), PropList()};
    for (std::string const& text : kTrickyTexts)
    {
        // The reference holds only until the next emplace_back, which may move the lists, so each
        // list is finished within its own round.
        PropList& list = lists.emplace_back();
        list.SetValue(text, text);
        // Invalid UTF-8 is replaced in the conversion, so the broken wide texts have to come from
        // the second table.
        list.SetValue("wide", kivcore::utility::UTF8to16(text));
        list.SetValue("array", std::vector{text, ""s, text});
        list.NewSubList(text);
    }
    for (std::u16string const& text : kTrickyWideTexts)
        lists.emplace_back().SetValue("wide", std::vector{text, u""s});
    for (float const number : {0.0f, -0.0f, 1e-45f, 3.4028235e38f, 0.1f, 16777216.0f,
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::quiet_NaN()})
    {
        PropList& list = lists.emplace_back();
        list.SetValue("float", number);
        // Dividing by 3 as a double mostly gives a value with no short decimal form, which needs
        // the full precision of a double.
        list.SetValue("double", static_cast<double>(number) / 3);
        list.SetValue("ints", std::vector{INT_MIN, -1, 0, INT_MAX});
        list.SetValue("uints", std::vector{0u, UINT_MAX});
    }
    // The fixed seed yields the same sequence in each run.
    std::mt19937 random(17);
    std::generate_n(std::back_inserter(lists), 2000, [&] { return RandomList(random, /*depth=*/3); });

    for (PropList const& list : lists)
    {
        std::string const fragment = list.OutputAsXMLFragment();
        // Both functions must agree byte for byte, so a change to the format of one has to be made
        // in the other as well.
        ASSERT_EQ(fragment, utils::WriteXMLDocument(list, /*indented=*/false));
        // Text is compared with text, so the result does not depend on how == on lists treats a
        // NaN.
        ASSERT_EQ(Read(fragment).OutputAsXMLFragment(), fragment);
    }
}

TEST(PropList, TextThatXMLCannotCarryUnchangedIsWrittenInHex)
{
    struct Case
    {
        PropList::Value value;
        std::string element;
    };
    // Hexadecimal takes two digits for each byte of a narrow text and four for each unit of a wide
    // one: "\xFF" gives FF, u"\x1F" gives 001F. One character that XML cannot carry turns the
    // whole text into hex, so "a\r" becomes 610D with the harmless a included. Tabs, line feeds
    // and quotes stay as they are, and an empty text is an empty element.
    std::vector<Case> const cases{
        {"a < b & c > d"s, "<string>a &lt; b &amp; c &gt; d</string>"},
        {"\t\"'\n"s, "<string>\t\"'\n</string>"},
        {"é\xEF\xBF\xBD"s, "<string>é\xEF\xBF\xBD</string>"},
        {""s, "<string/>"},
        {"a\r"s, R"(<string encoding="hex">610D</string>)"},
        {"\0"s, R"(<string encoding="hex">00</string>)"},
        {"\xFF"s, R"(<string encoding="hex">FF</string>)"},
        {"\xC0\x80"s, R"(<string encoding="hex">C080</string>)"},
        {"\xEF\xBF\xBE"s, R"(<string encoding="hex">EFBFBE</string>)"},
        {u"é\xD83D\xDE00"s, "<ustring>é\xF0\x9F\x98\x80</ustring>"},
        {u"\xD800"s, R"(<ustring encoding="hex">D800</ustring>)"},
        {u"\xFFFF"s, R"(<ustring encoding="hex">FFFF</ustring>)"},
        {u"\x1F"s, R"(<ustring encoding="hex">001F</ustring>)"},
    };
    for (Case const& c : cases)
    {
        PropList list;
        list.SetValue("k", c.value);
        EXPECT_EQ(list.OutputAsXMLFragment(),
                  R"(<prop.map version="4"><prop.list><key>k</key>)" + c.element + "</prop.list></prop.map>");
    }
}

TEST(PropList, LongListsFindEveryKeyInItsPlace)
{
    constexpr int kKeys = 100;
    PropList list;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
    {
        // 7 and 100 have no common factor, so each number from 0 to 99 comes up once, but out of
        // order: 0, 7, 14, and after 98 comes 5.
        keys.push_back("key " + std::to_string(i * 7 % kKeys));
        list.SetValue(keys.back(), i);
    }
    // The sublist replaces the number 3 in the same place. The reference is kept to see whether
    // later changes to the list move it.
    PropList& kept = list.NewSubList(keys[3]);
    kept.SetValue("x", 3);
    // Overwrites the even entries with negative numbers, so a lookup that found a stale value or a
    // neighbour's would show.
    for (int i = 0; i < kKeys; i += 2)
        list.SetValue(keys[i], -i);
    // Removing twenty keys shifts the places of those behind them, and lookups must follow.
    for (int i = 0; i < kKeys; i += 5)
        list.RemoveKey(keys[i]);
    // A removed key has lost its place. Set again, it goes to the end, which is why it is appended
    // last to the expected keys.
    list.SetValue(keys[0], "back");
    PropList const copy = list;
    // Changed only after the copy was made: the list now holds an unsigned 1 here, while the copy
    // keeps the signed one and so yields the fallback below.
    list.SetValue(keys[1], 1u);

    std::vector<std::string> expectedKeys;
    for (int i = 0; i < kKeys; ++i)
    {
        if (i % 5 == 0)
            continue;
        expectedKeys.push_back(keys[i]);
        // Entry 3 is the sublist and has no number. Of the others, entry 2 must give -2 and entry
        // 7 must give 7.
        if (i != 3)
        {
            EXPECT_EQ(copy.GetValueOr(keys[i], 0), i % 2 == 0 ? -i : i) << keys[i];
        }
    }
    expectedKeys.push_back(keys[0]);
    EXPECT_EQ(list.GetKeys(), expectedKeys);
    EXPECT_EQ(copy.GetKeys(), expectedKeys);
    EXPECT_EQ(copy.GetValueOr(keys[0], ""s), "back");
    // The address is still the same, so a reference to a sublist survives the overwriting and
    // removal of other keys.
    EXPECT_EQ(list.GetSubList(keys[3]), &kept);
    EXPECT_EQ(copy.GetSubList(keys[3])->GetValueOr("x", 0), 3);
    EXPECT_EQ(list.GetValueOr(keys[1], 0u), 1u);
    EXPECT_EQ(copy.GetValueOr(keys[1], 0u), 0u);
    EXPECT_FALSE(list.HasKey(keys[5]));
    EXPECT_NE(list, copy);
    EXPECT_EQ(Read(copy.OutputAsXMLFragment()), copy);
}

TEST(PropList, ReadsHandWrittenText)
{
    // The text begins with a UTF-8 byte order mark and has a declaration, a comment and space
    // between the elements, none of which the writer produces. Space around a number is skipped,
    // and a character reference, an entity and a CDATA section join into one text.
    PropList const list = Read("\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- a view -->" + Document(R"(
        <key>count</key> <int type="unsigned" size="32"> 2 </int>
        <key>text</key>  <ustring>&#176; &lt;<![CDATA[&]]></ustring>)"));
    EXPECT_EQ(list.GetValueOr("count", 0u), 2u);
    EXPECT_EQ(list.GetValueOr("text", u""s), u"° <&");
}

TEST(PropList, BadTextRaisesAndLeavesTheListAlone)
{
    // The nesting is balanced and each key has its value, so only the depth is wrong. A reader
    // that recurses without a limit would run out of stack instead of raising.
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<key/><prop.list>";
    for (int i = 0; i < 100'000; ++i)
        deep += "</prop.list>";

    // Each text breaks one rule. 2147483648 is one more than a signed 32-bit number holds, and 004
    // is too short for a UTF-16 unit of four digits. A repeated key is an error here, although
    // SetValue accepts one and replaces the value.
    std::vector<std::string> texts{"<prop.map version='5'><prop.list/></prop.map>",
                                   "<!DOCTYPE a [<!ENTITY e 'x'>]>" + Document("<key>&e;</key><true/>"),
                                   Document("") + Document(""),
                                   Document("") + "rest",
                                   Document("<key>a</key>"),
                                   Document("<true/><true/>"),
                                   Document("<key>a</key><true/><key>a</key><true/>"),
                                   Document("<key>a</key><date/>"),
                                   Document("<key>a</key><int type='signed' size='32'>2147483648</int>"),
                                   Document("<key>a</key><int type='unsigned' size='32'>-1</int>"),
                                   Document("<key>a</key><float>0,5</float>"),
                                   Document("<key>a</key><ustring encoding='hex'>004</ustring>"),
                                   Document("<key>a</key><array of='signed'><true/></array>"),
                                   Document(deep)};
    std::string const whole = EveryKindOfValue().OutputAsXMLFragment();
    // Each proper beginning lacks at least the last character of the closing tag and must fail,
    // down to the empty text. The full length is left out because it would be read without error.
    for (std::size_t length = 0; length < whole.size(); length += 3)
        texts.push_back(whole.substr(0, length));

    // The list is filled beforehand, so a reader that cleared it or added pairs before it met the
    // error would be found out.
    PropList list = EveryKindOfValue();
    // The message is cut short because the deeply nested text is almost three megabytes long.
    for (std::string const& text : texts)
        EXPECT_THROW(utils::ReadPropList(text, list), kiv_exception) << text.substr(0, 200);
    EXPECT_EQ(list, EveryKindOfValue());
}

TEST(PropList, ASaveThatFailsAtAnyStepLeavesTheOldFileAndNothingElse)
{
    test::ScratchFolder folder;
    folder.Write("list.xml", "old");
    for (FileStep const failing :
         {FileStep::kOpen, FileStep::kWrite, FileStep::kFlush, FileStep::kClose, FileStep::kRename})
    {
        // Lets the chosen step fail until the end of this round, so each round tests one failure
        // by itself.
        ScopedFileFaults const faults([&](FileStep step, auto const&) { return step == failing; });
        EXPECT_THAT([&] { utils::SavePropList(File(folder / "list.xml").FullPath(), EveryKindOfValue()); },
                    testing::ThrowsMessage<file_exception>(testing::HasSubstr("list.xml")));
        EXPECT_EQ(folder.Read("list.xml"), "old");
        // The target must be the only name left, so a save that used a temporary file has to
        // remove it on each of these failures.
        EXPECT_THAT(folder.Names(), ElementsAre("list.xml"));
    }
}

} // namespace
