#include "support/ScratchFolder.h"

#include <kivcore/filesupport/File.h>
#include <kivcore/filesupport/FileFaults.h>
#include <kivcore/proplist/PropList.h>

#include <gmock/gmock.h>

#include <bit>
#include <climits>

namespace {

using namespace kivcore::filesupport;
using namespace kivcore::proplist;
using namespace std::string_literals;
using kivcore::config::kiv_exception;
using testing::ElementsAre;

PropList Read(std::string const& xml)
{
    PropList list;
    utils::ReadPropList(xml, list);
    return list;
}

std::string Document(std::string const& pairs)
{
    return "<prop.map version='4'><prop.list>" + pairs + "</prop.list></prop.map>";
}

PropList EveryKindOfValue()
{
    PropList list;
    list.SetValue("z comes first", true);
    list.SetValue("int", INT_MIN);
    list.SetValue("uint", 7u);
    list.SetValue("float", 0.1f);
    list.SetValue("double", 1.0 / 3);
    list.SetValue("", "an empty key");
    list.SetValue(" <key>\r\0"s, u"wide \U0001F600");
    list.SetValue("bools", std::vector{true, false});
    list.SetValue("no ints", std::vector<int>());
    list.SetValue("uints", std::vector{0u, UINT_MAX});
    list.SetValue("narrow",
                  std::vector{""s, " "s, "\n"s, " a\tb\n "s, "a\r\nb"s, "\0\x01"s, "\xFF\xC3"s, "é&amp;]]>"s});
    list.SetValue("wide", std::vector{u""s, u"\t"s, u"\xD800 alone"s, u"\xFFFF"s, u"\0"s});
    list.NewSubList("empty");
    list.NewSubList("outer").NewSubList("inner").SetValue("fragment", list.OutputAsXMLFragment());
    return list;
}

TEST(PropList, TypesAreExactAndKeysKeepTheirPlace)
{
    PropList list;
    list.SetValue("b", 1);
    list.NewSubList("c").SetValue("x", "text");
    list.SetValue("a", 2);
    EXPECT_EQ(list.GetValueOr("b", 9u), 9u);
    EXPECT_FALSE(list.GetSubList("b"));

    PropList const copy = list;
    list.SetValue("b", 3u);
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
    std::u16string const path = File(folder / "Größe.xml").FullPath();
    utils::SavePropList(path, list);
    PropList loaded;
    utils::LoadPropList(path, loaded);
    EXPECT_EQ(loaded, list);
}

TEST(PropList, FloatsComeBackToTheBit)
{
    std::vector<std::uint32_t> patterns{0x80000000, 1, 0x7F7FFFFF, 0xFF800000, 0x7FC00123, 0xFFC00000};
    std::generate_n(std::back_inserter(patterns), 1000, std::mt19937(1));
    for (std::uint32_t const bits : patterns)
    {
        std::uint64_t const wideBits = std::uint64_t{bits} << 32 | bits;
        PropList list;
        list.SetValue("f", std::bit_cast<float>(bits));
        list.SetValue("d", std::bit_cast<double>(wideBits));
        list = Read(list.OutputAsXMLFragment());
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*list.Find<float>("f")), bits);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*list.Find<double>("d")), wideBits);
    }
}

TEST(PropList, ReadsHandWrittenText)
{
    PropList const list = Read("\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- a view -->" + Document(R"(
        <key>count</key> <int type="unsigned" size="32"> 2 </int>
        <key>text</key>  <ustring>&#176; &lt;<![CDATA[&]]></ustring>)"));
    EXPECT_EQ(list.GetValueOr("count", 0u), 2u);
    EXPECT_EQ(list.GetValueOr("text", u""s), u"° <&");
}

TEST(PropList, BadTextRaisesAndLeavesTheListAlone)
{
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<key/><prop.list>";
    for (int i = 0; i < 100'000; ++i)
        deep += "</prop.list>";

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
    for (std::size_t length = 0; length < whole.size(); length += 3)
        texts.push_back(whole.substr(0, length));

    PropList list = EveryKindOfValue();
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
        ScopedFileFaults const faults([&](FileStep step, auto const&) { return step == failing; });
        EXPECT_THAT([&] { utils::SavePropList(File(folder / "list.xml").FullPath(), EveryKindOfValue()); },
                    testing::ThrowsMessage<file_exception>(testing::HasSubstr("list.xml")));
        EXPECT_EQ(folder.Read("list.xml"), "old");
        EXPECT_THAT(folder.Names(), ElementsAre("list.xml"));
    }
}

} // namespace
