/*
 * Checks the file helpers against real files, in scratch folders that each test makes for itself.
 * The scratch folders hand out filesystem paths while FileUtils takes UTF-16 strings, so File and
 * Dir convert between them through FullPath. Only the preferences test changes process-wide state:
 * the environment and the chosen folder.
 */
#include "support/ScratchFolder.h"

#include <kivcore/filesupport/File.h>
#include <kivcore/utility/FileUtils.h>

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
namespace FileUtils = kivcore::utility::FileUtils;
using namespace kivcore::filesupport;

TEST(Files, AnAtomicWriteKeepsLinkAndPermissions)
{
    test::ScratchFolder folder;
    folder.Write("real", "old");
    fs::permissions(folder / "real", fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative, so it is looked up beside the link and not in the working directory.
    fs::create_symlink("real", folder / "link");

    File(folder / "link").WriteAtomically("new");
    EXPECT_EQ(folder.Read("real"), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, MakingAFileNeverEmptiesOne)
{
    test::ScratchFolder folder;
    folder.Write("a", "kept");
    File(folder / "a").Create();
    EXPECT_FALSE(FileUtils::CreateNewFile(File(folder / "a").FullPath()));
    EXPECT_FALSE(FileUtils::Copy(File(folder / "missing").FullPath(), File(folder / "a").FullPath()));
    EXPECT_EQ(File(folder / "a").ReadAll(), "kept");
    EXPECT_THROW(File(folder.Path()).ReadAll(), file_exception);
}

TEST(Files, AUniqueNameIsFreeInEveryFolder)
{
    test::ScratchFolder user;
    test::ScratchFolder archive;
    user.Write("W.xml", "");
    archive.Write("W2.xml", "");
    fs::create_directory(user / "W3.xml");

    std::u16string const folder = Dir(user.Path()).FullPath();
    // W is taken in the first folder, W2 in the archive and W3 by a subfolder, so the first free
    // number is 4. ContainedFiles then leaves that subfolder out.
    EXPECT_EQ(FileUtils::UniqueFileName(folder, u"W", u".xml", {Dir(archive.Path()).FullPath()}), folder + u"/W4.xml");
    EXPECT_THAT(FileUtils::ContainedFiles(folder), testing::ElementsAre(folder + u"/W.xml"));
}

TEST(Files, ThePreferencesFolderFollowsXDGUnlessTheHostSetsIt)
{
    setenv("XDG_CONFIG_HOME", "/config", /*overwrite=*/1);
    Dir::SetPrefDir(Dir(fs::path("/chosen")));
    EXPECT_EQ(Dir::PrefDir().Path(), "/chosen");
    // An empty path takes the host's choice back, so XDG_CONFIG_HOME counts again.
    Dir::SetPrefDir(Dir(fs::path()));
    EXPECT_EQ(Dir::PrefDir().Path(), "/config/test_kivcore");
}

} // namespace
