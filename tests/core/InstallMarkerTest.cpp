#include "core/InstallMarker.h"

#include "core/Bytes.h"
#include "core/Failure.h"
#include "support/InMemoryKeychainStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace
} // namespace core
