/*
 * Makes sure that numbers in text keep their decimal point when the C locale uses a comma. The
 * fixture builds and activates such a locale before the test body, which then sends 1234.5 through
 * each text format. The locale and LOCPATH belong to the whole process, so both are set back
 * afterwards.
 */
#include "support/ScratchFolder.h"

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/serialization/JSON.h>
#include <kivcore/utility/Strings.h>

#include <gmock/gmock.h>

#include <clocale>

namespace {

/// Runs in a German locale, which writes 1234.5 as "1.234,5". It is compiled here: a machine need not have it.
class DecimalCommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // An output name with a slash makes localedef write into that folder instead of the
        // system's, which needs no special rights.
        std::string const command = "localedef -i de_DE -f ISO-8859-1 '" + (mFolder / "comma").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        setenv("LOCPATH", mFolder.Path().c_str(), /*overwrite=*/1);
        ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
        // Proves that the comma is in force. Without this the test could pass in the plain C
        // locale and show nothing.
        ASSERT_EQ(std::to_string(0.5), "0,500000");
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when an assertion in SetUp failed, so later tests get the
        // C locale back in that case too.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

private:
    test::ScratchFolder mFolder;
};

TEST_F(DecimalCommaLocale, ChangesNoNumberThatIsWrittenOrRead)
{
    using namespace kivcore;
    EXPECT_EQ(utility::NumberToString(1234.5), "1234.5");
    EXPECT_EQ(utility::NumberToString(1234.5, /*decimalPlaces=*/2), "1234.50");
    EXPECT_EQ(utility::StringToNumber<double>("1234.5"), 1234.5);
    EXPECT_EQ(serialization::GetJSONUTF8String(serialization::JSONParse("[1234.5]"), /*indent=*/false), "[1234.5]");

    debug::DebugDatabase database;
    database.SetEntry("threshold", "1234.5");
    EXPECT_EQ(debug::GetDebugDoubleValue(database, "threshold", 0), 1234.5);

    proplist::PropList written;
    written.SetValue("float", 1234.5f);
    std::string const xml = written.OutputAsXMLFragment();
    EXPECT_THAT(xml, testing::HasSubstr(">1234.5<"));
    proplist::PropList read;
    proplist::utils::ReadPropList(xml, read);
    EXPECT_EQ(read, written);
}

} // namespace
