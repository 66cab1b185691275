#include "core/InstallMarker.h"

#include "core/Bytes.h"
#include "core/Failure.h"
#include "support/InMemoryKeychainStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace core {
namespace {

constexpr std::string_view kService = "net.scorvane.app.inbox.abc";

class InstallMarkerTest : public ::testing::Test {
protected:
    void ensure()
    {
        ensureInstallMarker(marker_.string(), [this] { store_.clearService(kService); });
    }

    testing_support::TempDir directory_;
    std::filesystem::path marker_ = directory_ / "inbox" / "abc.install";
    testing_support::InMemoryKeychainStore store_;
};

std::string markerContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(InstallMarkerTest, FirstAccessDeletesEarlierItemsThenWritesTheMarker)
{
    store_.save(kService, "entries", bytesOf("old"));
    store_.save(kService, "index", bytesOf("old"));

    ensure();

    EXPECT_EQ(store_.size(), 0u);
    EXPECT_EQ(markerContent(marker_), "1");
}

TEST_F(InstallMarkerTest, PresentMarkerLeavesItemsAlone)
{
    ensure();
    store_.save(kService, "entries", bytesOf("kept"));

    ensure();

    EXPECT_EQ(store_.read(kService, "entries"), Bytes(bytesOf("kept").begin(), bytesOf("kept").end()));
}

TEST_F(InstallMarkerTest, FailedDeletionWritesNoMarkerAndIsRetried)
{
    store_.save(kService, "entries", bytesOf("old"));
    store_.failClears(true);

    EXPECT_THROW(ensure(), InvalidState);
    EXPECT_FALSE(std::filesystem::exists(marker_));

    store_.failClears(false);
    ensure();

    EXPECT_EQ(store_.size(), 0u);
    EXPECT_TRUE(std::filesystem::exists(marker_));
}

TEST_F(InstallMarkerTest, AFailedLookDeletesNothingAndWritesNoMarker)
{
    store_.save(kService, "entries", bytesOf("kept"));
    std::filesystem::create_directories(marker_.parent_path());
    // A link to itself: the file system cannot say whether a marker lies behind it.
    std::filesystem::create_symlink(marker_.filename(), marker_);

    EXPECT_THROW(ensure(), IoError);
    EXPECT_EQ(store_.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(marker_));

    std::filesystem::remove(marker_);
    ensure();
    EXPECT_EQ(store_.size(), 0u) << "a marker known to be absent is a new install";
}

TEST_F(InstallMarkerTest, AFolderThatRefusesALookDeletesNothing)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "access checks do not hold for root";
    }
    store_.save(kService, "entries", bytesOf("kept"));
    std::filesystem::create_directories(marker_.parent_path());
    std::filesystem::permissions(marker_.parent_path(), std::filesystem::perms::none);

    EXPECT_THROW(ensure(), IoError);
    std::filesystem::permissions(marker_.parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(store_.size(), 1u);
}

} // namespace
} // namespace core
