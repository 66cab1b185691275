/*
 * Tests the settings file from its bytes up to the shared store. The codec tests turn maps into
 * bytes and back; the store tests then cover loading, edits, notifications and damaged files. The
 * store asks for its path and reads the file on first use, not when constructed, so a test can
 * plant a file before it touches the fixture's store. Results are checked through the store,
 * through a collector, and on disk by decoding the file or opening a second store.
 */
#include "djmax/data/PreferenceFileStore.h"

#include "djmax/data/PreferenceFileCodec.h"
#include "djmax/data/SharedSettingsStore.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "support/TempDir.h"
#include "support/TestMain.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace djmax {
namespace {

namespace fs = std::filesystem;

PreferenceMap mapOf(std::initializer_list<std::pair<std::string, PreferenceValue>> entries)
{
    PreferenceMap map;
    for (const auto& [key, value] : entries) {
        map.set(key, value);
    }
    return map;
}

class PreferenceFileStoreTest : public testing::Test {
protected:
    [[nodiscard]] std::string text(const std::string& name) const
    {
        return core::textOf(core::AtomicDataFile((directory_ / name).string()).read());
    }

    // Binary mode keeps line-feed bytes unchanged on Windows. The temporary stream closes at the
    // end of the statement, so the file is complete when this returns.
    void write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream((directory_ / name), std::ios::binary) << bytes;
    }

    // path_ is built from directory_, and store_ reads path_ through the captured this, so both
    // must be declared before it.
    testing_support::TempDir directory_;
    std::string path_ = (directory_ / "settings.preferences_pb").string();
    PreferenceFileStore store_ { [this] { return path_; } };
};

TEST(PreferenceFileCodecTest, EveryValueKindRoundTripsAndEqualMapsGiveEqualBytes)
{
    // The long value does not fit 32 bits, and the bytes include a zero and a 255. The NaN makes
    // the comparison below depend on map equality that treats NaN as equal to itself.
    const PreferenceMap map = mapOf({ { "b", true }, { "i", std::int32_t { -7 } }, { "l", std::int64_t { 1 } << 62 },
        { "f", 1.5F }, { "d", std::nan("") }, { "s", std::string("夜明け") }, { "set", PreferenceTextSet { "x", "y" } },
        { "bytes", core::Bytes { 0, 255 } } });
    EXPECT_EQ(decodePreferenceFile(core::bytesOf(encodePreferenceFile(map))), map);
    // Filled in the reverse order of the entries, to show that the bytes do not depend on the
    // order of the set calls.
    PreferenceMap reordered;
    for (auto it = map.entries().rbegin(); it != map.entries().rend(); ++it) {
        reordered.set(it->first, it->second);
    }
    EXPECT_EQ(encodePreferenceFile(reordered), encodePreferenceFile(map));
    EXPECT_TRUE(decodePreferenceFile({}).empty());
    // Bytes that do not parse raise an error instead of giving a partly filled map, whereas no
    // bytes at all are a valid empty map.
    EXPECT_THROW((void)decodePreferenceFile(core::bytesOf("\x0a\xff\xff\xff\xff\x0f")), PreferenceFileError);
}

TEST(PreferenceFileCodecTest, IllFormedTextIsStoredWellFormed)
{
    PreferenceMap map;
    // The stray byte in the key and the cut-off sequence in the value each become U+FFFD. This
    // happens in set, as the lookup before any encoding shows, so the later round trip loses
    // nothing.
    map.set("name\xff", std::string("a\xc3"));
    EXPECT_EQ(map.get<std::string>("name\xEF\xBF\xBD"), "a\xEF\xBF\xBD");
    EXPECT_EQ(decodePreferenceFile(core::bytesOf(encodePreferenceFile(map))), map);
}

TEST_F(PreferenceFileStoreTest, AMissingFileReadsEmptyAndIsMadeByTheFirstChange)
{
    // Reading must not create the file; only an edit that changes something does.
    EXPECT_TRUE(store_.data().empty());
    EXPECT_FALSE(fs::exists(path_));
    store_.edit([](PreferenceMap&) {});
    EXPECT_FALSE(fs::exists(path_)) << "an edit that changes nothing writes nothing";
    store_.edit([](PreferenceMap& contents) { contents.set("mode", std::int32_t { 6 }); });
    EXPECT_EQ(decodePreferenceFile(core::bytesOf(text("settings.preferences_pb"))),
        mapOf({ { "mode", std::int32_t { 6 } } }));
    // A missing file counts as a fresh start and not as a failed load.
    EXPECT_EQ(store_.loadFailure(), std::nullopt);
}

TEST_F(PreferenceFileStoreTest, AFailingChangeCommitsNothing)
{
    store_.edit([](PreferenceMap& contents) { contents.set("a", std::string("1")); });
    auto collector = store_.collect();
    (void)collector.receive();
    // Both values are changed before the throw, so a store that edited its live contents in place
    // would be caught here.
    EXPECT_THROW(store_.edit([](PreferenceMap& contents) {
        contents.set("a", std::string("2"));
        contents.set("b", std::string("3"));
        throw core::InvalidArgument();
    }),
        core::InvalidArgument);
    EXPECT_EQ(store_.data(), mapOf({ { "a", std::string("1") } }));
    EXPECT_EQ(collector.tryReceive(), std::nullopt);
    // A second store has no contents in memory yet, so what it returns is what is on disk.
    PreferenceFileStore reread([this] { return path_; });
    EXPECT_EQ(reread.data(), mapOf({ { "a", std::string("1") } }));
}

TEST_F(PreferenceFileStoreTest, ACollectorGetsTheCurrentContentsThenEachCommit)
{
    write("settings.preferences_pb", encodePreferenceFile(mapOf({ { "a", true } })));
    auto collector = store_.collect();
    EXPECT_EQ(collector.receive(), mapOf({ { "a", true } }));
    EXPECT_EQ(collector.tryReceive(), std::nullopt);
    store_.edit([](PreferenceMap& contents) { contents.set("a", false); });
    // The commit is ready for the collector as soon as edit returns on the same thread, so no
    // waiting is needed.
    EXPECT_EQ(collector.tryReceive(), mapOf({ { "a", false } }));
    std::thread writer([this] { store_.edit([](PreferenceMap& contents) { contents.remove("a"); }); });
    // The writer may commit before or after this call starts; receive covers both. Removing the
    // only key gives an empty map.
    EXPECT_EQ(collector.receive(), PreferenceMap());
    writer.join();
}

TEST_F(PreferenceFileStoreTest, ASubscriberGetsTheCurrentContentsThenEachCommitOnItsDispatcher)
{
    write("settings.preferences_pb", encodePreferenceFile(mapOf({ { "a", true } })));
    testing_support::TestMain main;
    // Main never waits for the file, so the edits come from a worker.
    const auto offMain = [this](const std::function<void(PreferenceMap&)>& change) {
        // Joining at once means the edit has finished when this returns, which also makes
        // capturing by reference valid.
        std::thread([&] { store_.edit(change); }).join();
    };
    std::vector<PreferenceMap> seen;
    core::Subscription subscription = store_.subscribe(core::Dispatchers::io(), [&](const PreferenceMap& contents) {
        // The contents are copied into the task, because main runs it after the callback's
        // reference may be gone. Only main appends to seen.
        core::Dispatchers::main().post([&seen, contents] { seen.push_back(contents); });
    });
    ASSERT_TRUE(main.loop.runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<PreferenceMap> { mapOf({ { "a", true } }) }));

    offMain([](PreferenceMap& contents) { contents.set("a", false); });
    ASSERT_TRUE(main.loop.runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen.back(), mapOf({ { "a", false } }));

    // The cancel comes before the last edit, and the idle run lets a stray delivery arrive before
    // the count is checked.
    subscription.cancel();
    offMain([](PreferenceMap& contents) { contents.remove("a"); });
    main.loop.runUntilIdle();
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(PreferenceFileStoreTest, ConcurrentEditsEachSeeTheOneBefore)
{
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i) {
        writers.emplace_back([this] {
            for (int j = 0; j < 10; ++j) {
                store_.edit([](PreferenceMap& contents) {
                    // Read and write happen inside one edit, so no other writer can come between
                    // them. Four threads with ten edits each give 40; a lost update would give
                    // less. The fallback of 0 serves the first edit, when the key does not exist.
                    contents.set("count", contents.get<std::int32_t>("count").value_or(0) + 1);
                });
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(store_.data().get<std::int32_t>("count"), 40);
}

TEST_F(PreferenceFileStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    write("settings.preferences_pb", "\x0a\xff\xff\xff\xff\x0f garbage");
    write("settings.preferences_pb.corrupt", "an older copy");
    // This read loads the file, which is what records the failure fetched next.
    EXPECT_TRUE(store_.data().empty());
    const std::optional<PreferenceFileError> failure = store_.loadFailure();
    ASSERT_TRUE(failure.has_value());
    // The plain ".corrupt" name is taken by an older copy, so the next name is used and the older
    // copy stays as it was.
    EXPECT_EQ(failure->keptAs(), path_ + ".corrupt-2");
    // The message gives the copy's file name alone, while keptAs() holds the full path.
    EXPECT_EQ(failure->message(), "设置文件已损坏，已改用默认设置；原文件已另存为 settings.preferences_pb.corrupt-2");
    EXPECT_EQ(text("settings.preferences_pb.corrupt-2"), "\x0a\xff\xff\xff\xff\x0f garbage");
    EXPECT_EQ(text("settings.preferences_pb.corrupt"), "an older copy");
    // The damaged file was moved and not copied, which leaves the path free for the next edit.
    EXPECT_FALSE(fs::exists(path_));
    store_.edit([](PreferenceMap& contents) { contents.set("a", true); });
    EXPECT_EQ(store_.data(), mapOf({ { "a", true } }));
}

TEST_F(PreferenceFileStoreTest, AnUnreadableFileIsKeptAsideToo)
{
    // A directory in the file's place makes reading fail without relying on file permissions.
    fs::create_directory(path_);
    EXPECT_TRUE(store_.collect().receive().empty());
    ASSERT_TRUE(store_.loadFailure().has_value());
    // With a start position of 0, rfind only tries the beginning, so this is a test for a prefix.
    EXPECT_EQ(store_.loadFailure()->message().rfind("设置文件无法读取，已改用默认设置", 0), 0U);
    EXPECT_TRUE(fs::is_directory(path_ + ".corrupt"));
}

TEST_F(PreferenceFileStoreTest, AFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    write("settings.preferences_pb", "\x0a\xff\xff\xff\xff\x0f");
    write("settings.preferences_pb.corrupt", "taken");
    // Together with the plain name this occupies every name the store tries, so it finds nowhere
    // to move the file.
    for (int i = 2; i <= 100; ++i) {
        char digits[4];
        write("settings.preferences_pb.corrupt-"
                + std::string(digits, std::to_chars(digits, digits + sizeof digits, i).ptr),
            "taken");
    }
    EXPECT_TRUE(store_.data().empty());
    ASSERT_TRUE(store_.loadFailure().has_value());
    // No kept name means that the damaged file is still in its original place.
    EXPECT_EQ(store_.loadFailure()->keptAs(), std::nullopt);
    // Writing now would destroy the only copy of the old contents, so the edit is refused and the
    // bytes stay.
    EXPECT_THROW(store_.edit([](PreferenceMap& contents) { contents.set("a", true); }), PreferenceFileError);
    EXPECT_EQ(text("settings.preferences_pb"), "\x0a\xff\xff\xff\xff\x0f");

    // One free name is enough: the next edit first moves the damaged file there and then writes
    // its own.
    fs::remove(path_ + ".corrupt");
    store_.edit([](PreferenceMap& contents) { contents.set("a", true); });
    EXPECT_EQ(text("settings.preferences_pb.corrupt"), "\x0a\xff\xff\xff\xff\x0f") << "the next edit tried again";
    EXPECT_EQ(store_.data(), mapOf({ { "a", true } }));
}

TEST_F(PreferenceFileStoreTest, OneStorePerPathIsSharedAndMakesItsFolderOnFirstUse)
{
    const std::string path = (directory_ / "datastore/settings.preferences_pb").string();
    const std::shared_ptr<PreferenceFileStore> first = sharedSettingsStore(path);
    // The pointers are compared, so equal paths must give the very same store and not merely equal
    // contents.
    EXPECT_EQ(sharedSettingsStore(path), first);
    EXPECT_NE(sharedSettingsStore(path_), first);
    // Getting the store leaves the disk alone; the folder appears with the first read, before any
    // edit.
    EXPECT_FALSE(fs::exists(directory_ / "datastore"));
    (void)first->data();
    EXPECT_TRUE(fs::is_directory(directory_ / "datastore"));
}

TEST_F(PreferenceFileStoreTest, AFileNameWithoutTheSuffixIsRefused)
{
    // Construction accepts the path function as it is. The name is checked when the store is first
    // used, hence the throw from data().
    PreferenceFileStore store([this] { return (directory_ / "settings.json").string(); });
    EXPECT_THROW((void)store.data(), core::InvalidState);
}

} // namespace
} // namespace djmax
