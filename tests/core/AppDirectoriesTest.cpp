#include "core/AppDirectories.h"

#include "core/Failure.h"
#include "support/ScopedDataHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using core::appDataDirectory;
using core::appDataPath;
using core::systemDirectory;

/// Points HOME and the XDG variables into a fresh temporary root and restores them afterwards.
class AppDirectoriesTest : public testing::Test {
protected:
    static unsigned mode(const fs::path& path)
    {
        struct stat status { };
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    testing_support::ScopedDataHome home_;
    const fs::path& root_ = home_.root();
};

TEST_F(AppDirectoriesTest, SystemDirectoriesLiveUnderTheXdgRootsAndAreCreated)
{
    setenv("XDG_CACHE_HOME", (root_ / "deep/er/cache").c_str(), 1);
    const std::string caches = systemDirectory(core::kCachesDirectory);
    const std::string support = systemDirectory(core::kApplicationSupportDirectory);
    EXPECT_EQ(caches, (root_ / "deep/er/cache/net.scorvane.app").string());
    EXPECT_EQ(support, (root_ / "data/net.scorvane.app").string());
    EXPECT_TRUE(fs::is_directory(caches));
    EXPECT_TRUE(fs::is_directory(support));
}

TEST_F(AppDirectoriesTest, FallsBackToHomeWhenXdgIsUnsetEmptyOrRelative)
{
    unsetenv("XDG_CACHE_HOME");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(systemDirectory(core::kCachesDirectory), (root_ / "home/.cache/net.scorvane.app").string());
    EXPECT_EQ(
        systemDirectory(core::kApplicationSupportDirectory), (root_ / "home/.local/share/net.scorvane.app").string());
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(
        systemDirectory(core::kApplicationSupportDirectory), (root_ / "home/.local/share/net.scorvane.app").string());
}

TEST_F(AppDirectoriesTest, EnvironmentIsReadOnEveryCall)
{
    const std::string first = systemDirectory(core::kApplicationSupportDirectory);
    setenv("XDG_DATA_HOME", (root_ / "other").c_str(), 1);
    EXPECT_NE(systemDirectory(core::kApplicationSupportDirectory), first);
}

TEST_F(AppDirectoriesTest, UnknownCodeAndUncreatableDirectoryFail)
{
    EXPECT_THROW((void)systemDirectory(9), core::MissingValue);
    std::ofstream(root_ / "blocker") << "file";
    setenv("XDG_CACHE_HOME", (root_ / "blocker").c_str(), 1);
    EXPECT_THROW((void)systemDirectory(core::kCachesDirectory), core::IoError);
}

TEST_F(AppDirectoriesTest, AppDataDirectoryIsPrivateOnEveryCall)
{
    const std::string directory = appDataDirectory();
    EXPECT_EQ(directory, (root_ / "data/net.scorvane.app/private").string());
    EXPECT_EQ(mode(directory), 0700u);
    fs::permissions(directory, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(appDataDirectory(), directory);
    EXPECT_EQ(mode(directory), 0700u);
}

TEST_F(AppDirectoriesTest, AppDataDirectoryFailsWhenAFileIsInTheWay)
{
    fs::create_directories(root_ / "data/net.scorvane.app");
    std::ofstream(root_ / "data/net.scorvane.app/private") << "file";
    try {
        (void)appDataDirectory();
        FAIL() << "no failure";
    } catch (const core::InvalidState& failure) {
        EXPECT_STREQ(failure.what(), "Check failed.");
    }
}

TEST_F(AppDirectoriesTest, AppDataPathJoinsWithExactlyOneSlash)
{
    setenv("XDG_DATA_HOME", (root_.string() + "/data//").c_str(), 1);
    const std::string base = (root_ / "data/net.scorvane.app").string();
    const std::pair<const char*, std::string> cases[] = {
        { "steam.json", base + "/steam.json" },
        { "/steam.json", base + "/steam.json" },
        { "///author-avatar/cache.json", base + "/author-avatar/cache.json" },
        { "", base + "/" },
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(appDataPath(name), expected) << name;
    }
    EXPECT_FALSE(fs::exists(base + "/author-avatar"));
}

} // namespace
