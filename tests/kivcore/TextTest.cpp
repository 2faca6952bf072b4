/*
 * Covers text conversion, localized errors, debug settings and JSON, mainly where input is broken
 * or close to a limit. Most cases work on local values, but translations live in one shared
 * Localizer, so the test that sets them also clears them.
 */
#include <kivcore/config/Error.h>
#include <kivcore/config/Localizer.h>
#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/serialization/JSON.h>
#include <kivcore/utility/Strings.h>

#include <gmock/gmock.h>

namespace {

using namespace kivcore::config;
using namespace kivcore::debug;
using namespace kivcore::serialization;
using namespace kivcore::utility;

TEST(Strings, BrokenUnicodeIsReplacedWithoutLosingItsNeighbours)
{
    EXPECT_EQ(UTF16to8(UTF8to16("aé€😀")), "aé€😀");
    // \xC3 announces a second byte, but z is not one. Only the broken byte is replaced, and z
    // stays.
    EXPECT_EQ(UTF8to16("a\xC3z\xFF"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(UTF16to8(u"\xD83Dz"), "\uFFFDz");
}

TEST(Strings, TruncationKeepsBothEndsAndWholeCharacters)
{
    EXPECT_EQ(TruncateUIStringInMiddle(u"123456789", 9, 0.25), u"123456789");
    // The ellipsis takes one of the nine places. A quarter of the other eight, two, goes to the
    // end and six to the beginning.
    EXPECT_EQ(TruncateUIStringInMiddle(u"123456789abc", 9, 0.25), u"123456…bc");
    // Three units are left for each side, but an emoji takes two and must not be split, so the
    // result is shorter than the limit.
    EXPECT_EQ(TruncateUIStringInMiddle(u"😀😀😀😀😀", 7, 0.5), u"😀…😀");
}

TEST(Strings, Numbers)
{
    EXPECT_EQ(StringToNumber<int>(" -12 "), -12);
    for (char const* text : {"", "12x", "1.5", "99999999999"})
        EXPECT_FALSE(StringToNumber<int>(text)) << text;
    EXPECT_EQ(NumberToMemoryString(1023, 2), u"1023 bytes");
    // 3 << 19 is 1572864, which is 1.5 times 1024 * 1024.
    EXPECT_EQ(NumberToMemoryString(3 << 19, 2), u"1.50 MB");
}

TEST(Localizer, ErrorsSpeakTheHostsLanguage)
{
    // The part before the first equals sign is the key, the rest the default text. The argument
    // "@1" looks like a placeholder and must be inserted unchanged, not replaced in turn.
    auto const raise = [] { ThrowError(ErrorLevel::kError, "$$$/test/Lost=@0 = @1", 102, 24, {u"@1", u"b"}); };
    EXPECT_THAT(raise, testing::ThrowsMessage<kiv_exception>(testing::StrEq("@1 = b")));
    EXPECT_THAT(raise, testing::Throws<kiv_exception>(testing::Property(&kiv_exception::GetLevel, ErrorLevel::kError)));

    // A translation may change the order of the arguments. @2 has no argument and is left
    // standing.
    Localizer::Get().SetTranslations({{"$$$/test/Lost", u"@1 für @0 @2"}});
    EXPECT_THAT(raise, testing::ThrowsMessage<kiv_exception>(testing::StrEq("b für @1 @2")));
    EXPECT_EQ(WideLocalizedString("no=key"), u"no=key");
    Localizer::Get().SetTranslations({});
}

TEST(DebugDatabase, AnEntryThatWasSetWinsOverTheDefault)
{
    DebugDatabase database;
    // The default comes back as the same double, without a detour through rounded text.
    EXPECT_EQ(GetDebugDoubleValue(database, "threshold", 0.1 + 0.2), 0.1 + 0.2);

    // The number at the start counts and the unit after it is ignored.
    database.SetEntry("threshold", "2.5px");
    database.SetEntry("flag", "TRUE");
    EXPECT_EQ(GetDebugDoubleValue(database, "threshold", 6), 2.5);
    // Only the spelling is wrong for a true value, yet the entry exists, so the default of true
    // does not apply.
    EXPECT_FALSE(GetDebugBoolValue(database, "flag", true));
}

TEST(JSON, IntegersAreExactAndWrongKindsRaise)
{
    // The first number is the largest unsigned 64-bit one. A double has 53 bits of precision and
    // would change both of the long integers.
    std::string const text = R"({"a":[18446744073709551615,-9223372036854775807,0.5,true,null,"é"]})";
    Variant const parsed = JSONParse(text);
    EXPECT_EQ(GetJSONUTF8String(parsed, /*indent=*/false), text);

    auto const array = FromVariant<Array>(*GetVariantInObject(parsed, "a"));
    EXPECT_EQ(FromVariant<std::int64_t>(array[1]), -9223372036854775807);
    EXPECT_EQ(FromVariant<double>(JSONParse("3")), 3.0);
    EXPECT_THROW(FromVariant<std::int64_t>(array[0]), boost::bad_any_cast);
    EXPECT_THROW(FromVariant<double>(array[5]), boost::bad_any_cast);

    // The first text lacks its opening brace. The second is well formed, but nested too deeply to
    // be accepted.
    for (std::string const& bad : {text.substr(1), std::string(50'000, '[') + std::string(50'000, ']')})
        EXPECT_THROW(JSONParse(bad), kiv_exception);
}

} // namespace
