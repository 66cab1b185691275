// The owner's message cache over the desktop's encrypted store: what lies on disk and in the
// secret store, and what a damaged, keyless or foreign file reads as.

#include "account/inbox/InboxCache.h"
#include "account/AccountService.h"
#include "account/inbox/desktop/EncryptedInboxStore.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "support/InMemoryKeychainStore.h"
#include "support/KilledWriter.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace account::inbox {
namespace {

const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";
const std::string kBob = "b0b00000-0000-4000-8000-000000000002";
const std::string kMessage = "0f1e2d3c-0000-4000-8000-00000000abcd";

class InboxCacheTest : public ::testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<InboxCache> cacheOf(const std::string& owner, InboxCache::IsCurrent current = {})
    {
        return std::make_unique<InboxCache>(
            owner, std::make_unique<EncryptedInboxStore>(keychain, owner), std::move(current));
    }

    [[nodiscard]] static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    [[nodiscard]] std::optional<core::Bytes> keyOf(const std::string& owner) const
    {
        return keychain.read(inboxKeychainService(owner), EncryptedInboxStore::KEY_ACCOUNT);
    }

    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
};

TEST_F(InboxCacheTest, ItemsComeBackThroughTheEncryptedFile)
{
    cacheOf(kAlice)->write("index", R"({"owner":"x"})");
    auto cache = cacheOf(kAlice);
    cache->write(kMessage, "正文：你好");
    cache->write("index", R"({"owner":"y"})");

    auto reopened = cacheOf(kAlice);
    EXPECT_EQ(reopened->read("index", 1000), R"({"owner":"y"})");
    EXPECT_EQ(reopened->read(kMessage, 1000), "正文：你好");
    EXPECT_EQ(reopened->read("never", 1000), std::nullopt);
    EXPECT_EQ(reopened->size(), 13 + 15) << "the plaintext's bytes, keys not counted";

    const std::string path = inboxFilePath(kAlice);
    const core::Bytes sealed = core::AtomicDataFile(path).read();
    const std::string raw = core::textOf(sealed);
    EXPECT_EQ(raw.find("你好"), std::string::npos) << "no text lies in the clear";
    EXPECT_EQ(raw.find("index"), std::string::npos);
    ASSERT_TRUE(keyOf(kAlice).has_value());
    EXPECT_EQ(keyOf(kAlice)->size(), 32U);
    EXPECT_EQ(keychain.size(), 1U) << "one small key, not an item per message";

    struct stat file { };
    struct stat folder { };
    ASSERT_EQ(::stat(path.c_str(), &file), 0);
    ASSERT_EQ(::stat(std::filesystem::path(path).parent_path().c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600U);
    EXPECT_EQ(folder.st_mode & 0777, 0700U);
}

TEST_F(InboxCacheTest, AKillDuringAStoreLeavesTheLastBatchOrTheNextWhole)
{
    const auto index = [](std::int64_t n) { return R"({"owner":"a","cursor":)" + std::to_string(n) + "}"; };
    // A page of long letters, so that the file takes a while to write.
    const auto body = [](std::int64_t n) { return std::to_string(n) + std::string(64 * 1024, 'b'); };
    cacheOf(kAlice)->write("index", index(0));
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        auto cache = cacheOf(kAlice);
        const std::int64_t stored = testing_support::killDuringWrites(
            [&](std::int64_t n) {
                cache->batch([&] {
                    cache->write(kMessage, body(n));
                    cache->write("index", index(n));
                });
            },
            seed);
        auto reopened = cacheOf(kAlice);
        const std::optional<std::string> read = reopened->read("index", 1000);
        ASSERT_TRUE(read == index(stored) || read == index(stored + 1)) << seed << ": " << read.value_or("none");
        EXPECT_EQ(reopened->read(kMessage, 100'000), body(read == index(stored) ? stored : stored + 1))
            << "a batch is stored whole";
    }
}

TEST_F(InboxCacheTest, EveryWriteTakesAFreshNonce)
{
    auto cache = cacheOf(kAlice);
    cache->write("index", "same");
    const core::Bytes first = core::AtomicDataFile(inboxFilePath(kAlice)).read();
    cache->write("index", "same");
    const core::Bytes second = core::AtomicDataFile(inboxFilePath(kAlice)).read();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
}

TEST_F(InboxCacheTest, AFileThatCannotBeOpenedIsRemovedAndReadsEmpty)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
    };
    const std::vector<Case> cases {
        { "key deleted, file kept",
            [&](const std::string&) {
                keychain.clear(inboxKeychainService(kAlice), EncryptedInboxStore::KEY_ACCOUNT);
            } },
        { "one byte flipped",
            [](const std::string& path) {
                core::Bytes bytes = core::AtomicDataFile(path).read();
                bytes[bytes.size() / 2] ^= 0x01;
                core::AtomicDataFile(path).write(bytes);
            } },
        { "tag cut off",
            [](const std::string& path) {
                core::Bytes bytes = core::AtomicDataFile(path).read();
                bytes.resize(bytes.size() - 1);
                core::AtomicDataFile(path).write(bytes);
            } },
        { "another owner's file",
            [&](const std::string& path) {
                cacheOf(kBob)->write("index", "bob's");
                std::filesystem::copy_file(
                    inboxFilePath(kBob), path, std::filesystem::copy_options::overwrite_existing);
                keychain.save(inboxKeychainService(kAlice), EncryptedInboxStore::KEY_ACCOUNT, *keyOf(kBob));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cacheOf(kAlice)->write("index", "kept before");
        const std::string path = inboxFilePath(kAlice);
        c.damage(path);
        auto cache = cacheOf(kAlice);
        EXPECT_EQ(cache->read("index", 1000), std::nullopt);
        EXPECT_EQ(cache->size(), 0);
        EXPECT_FALSE(exists(path));
        cache->write("index", "new");
        EXPECT_EQ(cacheOf(kAlice)->read("index", 1000), "new") << "a new file opens again";
    }
}

TEST_F(InboxCacheTest, AMissingInstallMarkerWipesKeyAndFile)
{
    cacheOf(kAlice)->write("index", "from an earlier install");
    const std::string marker = cacheOf(kAlice)->installMarker();
    ASSERT_TRUE(exists(marker));
    std::filesystem::remove(marker);

    auto cache = cacheOf(kAlice);
    EXPECT_EQ(cache->read("index", 1000), std::nullopt);
    EXPECT_FALSE(keyOf(kAlice).has_value());
    EXPECT_FALSE(exists(inboxFilePath(kAlice)));
    EXPECT_EQ(core::textOf(core::AtomicDataFile(marker).read()), "1");
    EXPECT_EQ(marker, core::appDataPath("inbox/" + cache->ownerHash() + ".install"));
}

TEST_F(InboxCacheTest, ClearingOneOwnerLeavesTheOther)
{
    cacheOf(kAlice)->write("index", "alice");
    cacheOf(kBob)->write("index", "bob");
    EXPECT_NE(inboxFilePath(kAlice), inboxFilePath(kBob));

    auto alice = cacheOf(kAlice);
    alice->clear();
    EXPECT_EQ(alice->size(), 0);
    EXPECT_FALSE(exists(inboxFilePath(kAlice)));
    EXPECT_FALSE(keyOf(kAlice).has_value());
    EXPECT_TRUE(exists(alice->installMarker())) << "the marker stays";
    EXPECT_EQ(cacheOf(kBob)->read("index", 1000), "bob");
    EXPECT_EQ(cacheOf(kAlice)->read("index", 1000), std::nullopt);
}

TEST_F(InboxCacheTest, ClearFailsWithItsOwnTextWhenTheStoreRefuses)
{
    auto cache = cacheOf(kAlice);
    cache->write("index", "alice");
    keychain.failClears(true);
    try {
        cache->clear();
        FAIL() << "cleared";
    } catch (const core::InvalidState& failure) {
        EXPECT_STREQ(failure.what(), "消息缓存暂未清理，请重试");
    }
    keychain.failClears(false);
    EXPECT_EQ(cacheOf(kAlice)->read("index", 1000), "alice");
}

TEST_F(InboxCacheTest, ReadLimitsAndMessageIds)
{
    auto cache = cacheOf(kAlice);
    cache->write(kMessage, std::string(100, 'x'));
    EXPECT_EQ(cache->read(kMessage, 100)->size(), 100U);
    EXPECT_THROW(static_cast<void>(cache->read(kMessage, 99)), core::InvalidArgument);

    EXPECT_THROW(cache->removeBody("index"), core::InvalidArgument);
    EXPECT_EQ(cache->read(kMessage, 100)->size(), 100U) << "nothing deleted";
    for (const char* bad :
        { "../x", "", "0f1e2d3c-0000-4000-8000-00000000abc", "0f1e2d3c-0000-4000-8000-00000000abcg" }) {
        EXPECT_THROW(static_cast<void>(InboxCache::requireMessageId(bad)), core::InvalidArgument) << bad;
    }
    EXPECT_EQ(
        InboxCache::requireMessageId("0F1E2D3C-0000-4000-8000-00000000ABCD"), "0F1E2D3C-0000-4000-8000-00000000ABCD");

    cache->removeBody(kMessage);
    cache->removeBody(kMessage);
    EXPECT_EQ(cacheOf(kAlice)->read(kMessage, 100), std::nullopt);
}

TEST_F(InboxCacheTest, AWriteForAnotherOwnerChangesNothing)
{
    bool current = true;
    auto cache = cacheOf(kAlice, [&] { return current; });
    cache->write("index", "before");
    current = false;
    try {
        cache->write("index", "after");
        FAIL() << "written";
    } catch (const core::Cancelled& cancelled) {
        EXPECT_EQ(cancelled.message(), "账号已切换");
    }
    EXPECT_EQ(cacheOf(kAlice)->read("index", 100), "before");
}

TEST_F(InboxCacheTest, ABatchStoresOnceAndKeepsNothingOfAFailure)
{
    auto cache = cacheOf(kAlice);
    cache->write("index", "one");
    cache->batch([&] {
        cache->write(kMessage, "body");
        cache->write("index", "two");
        EXPECT_EQ(cacheOf(kAlice)->read("index", 100), "one") << "nothing stored before the batch ends";
    });
    EXPECT_EQ(cacheOf(kAlice)->read("index", 100), "two");

    EXPECT_THROW(cache->batch([&] {
        cache->clear();
        cache->write("index", "three");
        throw core::InvalidArgument();
    }),
        core::InvalidArgument);
    EXPECT_EQ(cache->read("index", 100), "two") << "memory goes back to what is stored";
    EXPECT_EQ(cache->read(kMessage, 100), "body");
    EXPECT_EQ(cacheOf(kAlice)->read("index", 100), "two");
}

} // namespace
} // namespace account::inbox
