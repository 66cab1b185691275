/*
 * Checks a store that keeps one owner's daily fortune in a small JSON file. The tests build it
 * over a temporary folder and a clock they control, call refresh to load the record, then pass a
 * card's date to reveal or chooseArtwork, and compare the published state with the bytes on disk.
 * The state is empty until a refresh. A record counts for its own date, and the first change on a
 * later day replaces it. Failures show as a text in the state, while a cancellation leaves as an
 * exception.
 */
#include "FortuneTime.h"

#include "account/fortune/DailyFortuneStore.h"
#include "account/fortune/FortuneDraw.h"
#include "account/fortune/FortuneRecord.h"
#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/KilledWriter.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace account::fortune {
namespace {

using testing::chinaMillis;

// The last day of a year, so that one step forward changes day, month and year at once: the next
// key is 2025-01-01.
const std::int64_t TODAY_NOON = chinaMillis(2024, 12, 31, 12);
constexpr const char* TODAY = "2024-12-31";
constexpr const char* OWNER = "guest:demo";

/// A wall clock that reads each of its times once, in order, then stays on the last: a day that
/// ends between two reads of the same operation.
class SteppingClock final : public core::Clock {
public:
    explicit SteppingClock(std::vector<std::int64_t> times)
        : times_(std::move(times))
    {
    }

    // With two times the calls give the first, the second, then the second again, because the
    // index stops at size() - 1. The list must not be empty, or that subtraction wraps around. The
    // lock keeps reading and advancing the index one step, even if several threads ask.
    [[nodiscard]] std::int64_t wallMillis() const override
    {
        std::lock_guard lock(mutex_);
        const std::int64_t now = times_[std::min(next_, times_.size() - 1)];
        ++next_;
        return now;
    }
    [[nodiscard]] std::int64_t monotonicMillis() const override { return 0; }
    // Returns at once, so nothing can really wait on this clock.
    bool waitUntil(std::int64_t, std::stop_token) override { return false; }

private:
    mutable std::mutex mutex_;
    std::vector<std::int64_t> times_;
    mutable std::size_t next_ = 0;
};

// The texts after the title are the artist and the subtitle. Mode, version and stars stay unset,
// so a test that needs them fills them in on the returned song.
FortuneSong song(std::string artwork, std::optional<std::int64_t> id, std::string title = "Title",
    std::optional<std::int64_t> setId = std::nullopt)
{
    return FortuneSong { std::move(artwork), id, setId, std::move(title), "Artist", "Pack", std::nullopt, "",
        std::nullopt };
}

class DailyFortuneStoreTest : public ::testing::Test {
protected:
    // The fixture does not create this folder, which lets a test prove that a refresh alone leaves
    // the disk untouched.
    [[nodiscard]] std::filesystem::path folder() const { return dir / "daily-fortune"; }
    [[nodiscard]] std::filesystem::path recordPath() const { return folder() / recordFileName(OWNER); }

    // The store reads the clock again on later calls, so a test can move the time after building
    // it; the clock must therefore outlive the store. The folder is handed over as a function that
    // owns a copy of the path.
    [[nodiscard]] DailyFortuneStore makeStore(core::Clock& wall, std::string owner = OWNER) const
    {
        return DailyFortuneStore(
            std::move(owner), [path = folder().string()] { return path; }, wall);
    }

    // Goes past the store, so a test can plant text that the store itself would not write. It
    // always targets the record of OWNER.
    void writeRecord(const std::string& text) const
    {
        core::AtomicDataFile(recordPath().string()).write(core::bytesOf(text));
    }

    // Reads in binary mode so that the comparison is byte for byte. A missing file gives an empty
    // string, so use recordExists to tell whether there is one.
    [[nodiscard]] std::string readRecord() const
    {
        std::ifstream in(recordPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    [[nodiscard]] bool recordExists() const { return std::filesystem::exists(recordPath()); }

    /// A record of `date` padded with an unknown member to exactly `bytes` bytes.
    [[nodiscard]] static std::string paddedRecord(std::size_t bytes, const std::string& date = TODAY)
    {
        // For TODAY the head takes 28 bytes and the tail 2, so a record of 100 bytes gets 70 of
        // padding. A size below 30 would wrap the unsigned subtraction and ask for a huge string.
        const std::string head = R"({"date":")" + date + R"(","pad":")";
        const std::string tail = R"("})";
        return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
    }

    testing_support::TempDir dir;
    testing_support::TestClock clock { TODAY_NOON };
};

TEST_F(DailyFortuneStoreTest, ShowsNothingUntilRefreshedAndWritesNothingToRefresh)
{
    DailyFortuneStore store = makeStore(clock);
    EXPECT_EQ(store.state().value(), FortuneState {});
    store.refresh();
    const FortuneState state = store.state().value();
    ASSERT_TRUE(state.day);
    // The expected numbers are written out, not computed, so a change to the draw for this owner
    // and date fails here.
    EXPECT_EQ(*state.day, (FortuneDay { TODAY, 1, 0, 0, 80 }));
    EXPECT_FALSE(state.error);
    EXPECT_TRUE(state.revealed.empty());
    EXPECT_TRUE(state.artworks.empty());
    EXPECT_TRUE(state.songs.empty());
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(DailyFortuneStoreTest, ReadsARecordOfTheCapAndRefusesOneByteMore)
{
    {
        writeRecord(paddedRecord(16'384));
        DailyFortuneStore store = makeStore(clock);
        store.refresh();
        EXPECT_TRUE(store.state().value().day);
        EXPECT_FALSE(store.state().value().error);
    }
    {
        writeRecord(paddedRecord(16'385));
        DailyFortuneStore store = makeStore(clock);
        store.refresh();
        EXPECT_FALSE(store.state().value().day);
        // This text reports a failed read and asks the user to try again; a failed save has a text
        // of its own.
        EXPECT_EQ(store.state().value().error, "今日签暂时未能读取，请重试");
        // The next refresh reads again, and a readable file clears the text.
        writeRecord(paddedRecord(100));
        store.refresh();
        EXPECT_TRUE(store.state().value().day);
        EXPECT_FALSE(store.state().value().error);
    }
}

TEST_F(DailyFortuneStoreTest, RefusesUnreadableRecords)
{
    // In order: no JSON, JSON that is no object, then an object or array where the date, the
    // revealed flag, the artwork and the song's title need a plain value. One such member spoils
    // the whole record, even inside the song. Plain values of another type are read leniently, as
    // later tests show.
    const char* records[] = {
        "not json",
        "[1,2]",
        R"({"date":{"y":2024}})",
        R"({"date":"2024-12-31","djmax.revealed":[true]})",
        R"({"date":"2024-12-31","osu.art":{"x":1}})",
        R"({"date":"2024-12-31","djmax.art":"https://a/1.jpg","djmax.song":{"title":["x"]}})",
    };
    for (const char* text : records) {
        writeRecord(text);
        DailyFortuneStore store = makeStore(clock);
        store.refresh();
        EXPECT_EQ(store.state().value().error, "今日签暂时未能读取，请重试") << text;
        EXPECT_FALSE(store.state().value().day) << text;
    }
}

TEST_F(DailyFortuneStoreTest, KeepsTheFileAsItWasWhenAChangeWouldPassTheCap)
{
    // 16,384 bytes already: adding "djmax.revealed" and "djmax.art" passes the cap.
    const std::string full = paddedRecord(16'384);
    writeRecord(full);
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    const FortuneState before = store.state().value();
    // The refused change adds its error text but leaves the day in place, so the card stays on
    // show and can be tapped again.
    EXPECT_FALSE(store.reveal(TODAY, "djmax"));
    const FortuneState after = store.state().value();
    EXPECT_EQ(after.error, "今日签暂未保存，请再次点击揭晓");
    EXPECT_EQ(after.day, before.day);
    EXPECT_FALSE(after.isRevealed("djmax"));
    EXPECT_EQ(readRecord(), full);
    // A leftover file of this name would mean that the refused save had already begun writing.
    EXPECT_FALSE(std::filesystem::exists(recordPath().string() + ".new"));
}

TEST_F(DailyFortuneStoreTest, AKillDuringASaveLeavesTheLastSavedDayOrTheNext)
{
    constexpr std::int64_t day = 86'400'000;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        DailyFortuneStore store = makeStore(clock);
        const std::int64_t saved = testing_support::killDuringWrites(
            [&](std::int64_t n) {
                // Every write moves the clock on by a day, so the date inside the record tells
                // which save it came from.
                clock.setWallMillis(TODAY_NOON + n * day);
                store.refresh();
                if (!store.reveal(fortuneDateKey(TODAY_NOON + n * day), "djmax")) {
                    // A refused save must not pass for a finished one, since the returned number
                    // is taken as the last day saved.
                    throw std::runtime_error("not saved");
                }
            },
            seed);
        // The day saved last, or the next one, whose save was under way.
        const std::string date = FortuneRecord::parse(readRecord()).text("date");
        const std::int64_t savedAt = TODAY_NOON + saved * day;
        // If 5 is returned, the record must hold 2025-01-05 or, when the save under way got
        // through, 2025-01-06. Any other date also falls to the second choice and fails the
        // assertion below.
        const std::int64_t at = date == fortuneDateKey(savedAt) ? savedAt : savedAt + day;
        ASSERT_EQ(date, fortuneDateKey(at)) << seed;
        // The second clock stands on the recorded day, because a store on another day would ignore
        // the record and show nothing as revealed.
        testing_support::TestClock then { at };
        DailyFortuneStore again = makeStore(then);
        again.refresh();
        EXPECT_FALSE(again.state().value().error) << seed;
        EXPECT_TRUE(again.state().value().isRevealed("djmax")) << seed;
    }
}

TEST_F(DailyFortuneStoreTest, IgnoresYesterdaysRecordUntilTodaysFirstChangeReplacesIt)
{
    writeRecord(R"({"date":"2024-12-30","djmax.revealed":true,"djmax.art":"https://a/1.jpg","extra":1})");
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    EXPECT_FALSE(store.state().value().isRevealed("djmax"));
    EXPECT_FALSE(store.state().value().artworkFor("djmax"));
    ASSERT_TRUE(store.reveal(TODAY, "osu"));
    // Nothing of the old day survives, not even the unknown member "extra". The reveal also stores
    // an empty artwork, which settles that this game gets none today.
    EXPECT_EQ(readRecord(), R"({"date":"2024-12-31","osu.revealed":true,"osu.art":""})");
}

TEST_F(DailyFortuneStoreTest, CarriesUnknownMembersAlongWhenRewriting)
{
    writeRecord(R"({"date":"2024-12-31","note":{"a":[1,2.50]},"djmax.revealed":"TRUE"})");
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    EXPECT_TRUE(store.state().value().isRevealed("djmax"));
    ASSERT_TRUE(store.reveal(TODAY, "osu"));
    // On the same day the old members keep their order and their spelling: 2.50 does not become
    // 2.5, and the string "TRUE" stays a string although it counts as revealed. New members go to
    // the end.
    EXPECT_EQ(readRecord(),
        R"({"date":"2024-12-31","note":{"a":[1,2.50]},"djmax.revealed":"TRUE",)"
        R"("osu.revealed":true,"osu.art":""})");
}

TEST_F(DailyFortuneStoreTest, KeepsNoArtworkForAGameRevealedBeforeOneWasChosen)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    ASSERT_TRUE(store.reveal(TODAY, "osu"));
    const std::string stored = readRecord();
    store.chooseArtwork(TODAY, "osu", { song("https://a/1.jpg", 1) });
    EXPECT_EQ(readRecord(), stored);
    const FortuneState state = store.state().value();
    EXPECT_TRUE(state.isRevealed("osu"));
    // An empty artwork means the choice is closed with no picture; no value at all means that
    // nothing has been chosen yet.
    EXPECT_EQ(state.artworkFor("osu"), "");
    EXPECT_FALSE(state.songFor("osu"));
}

TEST_F(DailyFortuneStoreTest, SkipsCandidatesWhoseArtworkTheCardMayNotLoad)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    const std::string base = "https://x.test/";
    // The base is 15 characters long, so 2034 more make an address of 2049, one above the longest
    // allowed. With no usable candidate nothing is stored, and the choice stays open for the next
    // call.
    store.chooseArtwork(TODAY, "djmax",
        { song("http://x.test/1.jpg", 1), song(base + std::string(2049 - base.size(), 'a'), 2), song("", 3) });
    EXPECT_FALSE(recordExists());
    EXPECT_FALSE(store.state().value().artworkFor("djmax"));
    const std::string longest = base + std::string(2048 - base.size(), 'a');
    store.chooseArtwork(TODAY, "djmax", { song("http://x.test/1.jpg", 1), song(longest, 2) });
    EXPECT_EQ(store.state().value().artworkFor("djmax"), longest);
    EXPECT_EQ(store.state().value().songFor("djmax")->id, 2);
}

// The rule for addresses also holds for what the file already contains. A refused one is published
// as an empty artwork, not as a missing one.
TEST_F(DailyFortuneStoreTest, PublishesAStoredArtworkItMayNotLoadAsNone)
{
    const struct {
        const char* art;
        const char* published;
    } cases[] = {
        { "http://x", "" },
        { "javascript:alert(1)", "" },
        { "https://ok.test/a.jpg", "https://ok.test/a.jpg" },
    };
    for (const auto& entry : cases) {
        writeRecord(std::string(R"({"date":"2024-12-31","djmax.art":")") + entry.art
            + R"(","djmax.song":{"title":"Song","id":5}})");
        DailyFortuneStore store = makeStore(clock);
        store.refresh();
        const FortuneState state = store.state().value();
        EXPECT_EQ(state.artworkFor("djmax"), entry.published) << entry.art;
        // A song goes only with an artwork the card shows.
        EXPECT_EQ(state.songFor("djmax").has_value(), std::string(entry.published) != "") << entry.art;
    }
}

TEST_F(DailyFortuneStoreTest, DrawsTheArtworkAndItsSongOncePerDay)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    const std::vector<FortuneSong> candidates { song("https://a/2.jpg", 2, "Two"), song("https://a/1.jpg", 9, "Nine"),
        song("https://a/1.jpg", 1, "One"), song("https://a/1.jpg", std::nullopt, "None"), song("https://a/3.jpg", 3) };
    store.chooseArtwork(TODAY, "djmax", candidates);
    const FortuneState state = store.state().value();
    const std::vector<std::string> distinct { "https://a/1.jpg", "https://a/2.jpg", "https://a/3.jpg" };
    // The draw runs over the sorted artworks without repeats. Three of the five candidates share
    // 1.jpg, yet it counts once, so the index comes from a range of 3 and not 5.
    const std::string expected = distinct[static_cast<std::size_t>(pick(OWNER, TODAY, "art:djmax", 3))];
    ASSERT_EQ(state.artworkFor("djmax"), expected);
    ASSERT_TRUE(state.songFor("djmax"));
    EXPECT_EQ(state.songFor("djmax")->artwork, expected);
    if (expected == "https://a/1.jpg") {
        // Of three songs with the same artwork, the smallest id (a missing one counts as largest).
        EXPECT_EQ(state.songFor("djmax")->title, "One");
    }
    // Later candidates change nothing that day.
    const std::string stored = readRecord();
    store.chooseArtwork(TODAY, "djmax", { song("https://b/9.jpg", 99) });
    EXPECT_EQ(readRecord(), stored);
    EXPECT_EQ(store.state().value(), state);
}

// With a single artwork the draw has one outcome, so the rule for equal artworks is tested here
// whatever the pick; the test above reaches it only if 1.jpg is drawn.
TEST_F(DailyFortuneStoreTest, PicksTheSmallestIdAmongSongsSharingTheArtwork)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    store.chooseArtwork(TODAY, "djmax",
        { song("https://a/1.jpg", std::nullopt, "None"), song("https://a/1.jpg", 9, "Nine"),
            song("https://a/1.jpg", 4, "Four") });
    EXPECT_EQ(store.state().value().songFor("djmax")->title, "Four");
}

TEST_F(DailyFortuneStoreTest, RestoresAMissingSongOnlyWhenTheArtworkNamesOnePiece)
{
    const struct {
        std::vector<FortuneSong> candidates;
        std::optional<FortuneSong> restored;
    } cases[] = {
        // One (id, set) pair: that song.
        { { song("https://a/1.jpg", 3, "Three"), song("https://a/1.jpg", 3, "Three again"),
              song("https://a/2.jpg", 4) },
            song("https://a/1.jpg", 3, "Three") },
        // Several pairs of one title and artist: that piece, without ids.
        { { song("https://a/1.jpg", 5, "Same", 50), song("https://a/1.jpg", 6, "Same", 60) },
            FortuneSong { "https://a/1.jpg", {}, {}, "Same", "Artist", "", {}, "", {} } },
        // Several pairs of different titles: no song.
        { { song("https://a/1.jpg", 5, "One"), song("https://a/1.jpg", 6, "Other") }, std::nullopt },
        // Nothing with the stored artwork: no song.
        { { song("https://a/2.jpg", 5) }, std::nullopt },
    };
    for (const auto& entry : cases) {
        // The record has an artwork but no song. The stored artwork stays, and the candidates
        // serve just to find the song that belongs to it. In the first case both entries have id 3
        // and no set, so they count as one song and the first title wins.
        writeRecord(R"({"date":"2024-12-31","djmax.art":"https://a/1.jpg"})");
        DailyFortuneStore store = makeStore(clock);
        store.refresh();
        store.chooseArtwork(TODAY, "djmax", entry.candidates);
        const FortuneState state = store.state().value();
        EXPECT_EQ(state.artworkFor("djmax"), "https://a/1.jpg");
        EXPECT_EQ(state.songFor("djmax"), entry.restored) << entry.candidates.front().toString();
    }
}

TEST_F(DailyFortuneStoreTest, CutsTheSongsTextsWithoutSplittingASurrogatePair)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    FortuneSong chosen = song("https://a/1.jpg", 7);
    // The emoji takes two UTF-16 units, which makes the title 181 units long. It is cut to 179,
    // because one unit more would keep half of the pair. The artist goes from 101 to 99 in the
    // same way, while the plain subtitle is cut to exactly 100.
    chosen.title = std::string(179, 't') + "😀";
    chosen.artist = std::string(99, 'a') + "😀";
    chosen.subtitle = std::string(100, 's') + "more";
    chosen.version = "好";
    // Mode 4, negative stars and a set id of 0 are dropped one by one, without being clamped and
    // without losing the song.
    chosen.mode = 4;
    chosen.stars = -1.0;
    chosen.setId = 0;
    store.chooseArtwork(TODAY, "osu", { chosen });
    const std::optional<FortuneSong> stored = store.state().value().songFor("osu");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, std::string(179, 't'));
    EXPECT_EQ(stored->artist, std::string(99, 'a'));
    EXPECT_EQ(stored->subtitle, std::string(100, 's'));
    EXPECT_EQ(stored->version, "好");
    EXPECT_EQ(stored->id, 7);
    EXPECT_FALSE(stored->setId);
    EXPECT_FALSE(stored->mode);
    EXPECT_FALSE(stored->stars);
    const FortuneRecord record = FortuneRecord::parse(readRecord());
    // The song object does not repeat the artwork, which has its own member "osu.art", and dropped
    // values leave no member behind.
    EXPECT_EQ(record.find("osu.song")->toText(),
        R"({"title":")" + std::string(179, 't') + R"(","artist":")" + std::string(99, 'a') + R"(","subtitle":")"
            + std::string(100, 's') + R"(","version":"好","id":7})");
}

TEST_F(DailyFortuneStoreTest, ReadsTheSongObjectLeniently)
{
    writeRecord(R"({"date":"2024-12-31","osu.art":"https://a/1.jpg","osu.song":{"title":"T","id":"12",)"
                R"("set":0,"mode":"3","stars":"5.5","version":7}})");
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    // Numbers given as strings are converted, the number 7 becomes the version text "7", a set of
    // 0 counts as none, and the absent artist and subtitle turn into empty texts.
    EXPECT_EQ(store.state().value().songFor("osu"),
        (FortuneSong { "https://a/1.jpg", 12, std::nullopt, "T", "", "", 3, "7", 5.5 }));
}

TEST_F(DailyFortuneStoreTest, PublishesNothingWhenTheDayEndsDuringTheRead)
{
    // The first read falls in the last millisecond of the old day and the next one at midnight.
    // Publishing then would show a day that is already over. The clock stays on the second time,
    // so the following refresh sees one day throughout.
    SteppingClock wall({ chinaMillis(2024, 12, 31, 23, 59, 59, 999), chinaMillis(2025, 1, 1, 0, 0, 0, 0) });
    DailyFortuneStore store = makeStore(wall);
    store.refresh();
    EXPECT_EQ(store.state().value(), FortuneState {});
    // The next refresh loads the new day.
    store.refresh();
    ASSERT_TRUE(store.state().value().day);
    EXPECT_EQ(store.state().value().day->date, "2025-01-01");
}

TEST_F(DailyFortuneStoreTest, RefusesYesterdaysCardAfterMidnightAndLoadsTheNewDay)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    clock.setWallMillis(chinaMillis(2025, 1, 1, 0, 0, 1));
    // The date passed in is that of the card on show. It no longer matches the clock, so nothing
    // is stored, but the call still loads the new day.
    EXPECT_FALSE(store.reveal(TODAY, "djmax"));
    EXPECT_FALSE(recordExists());
    ASSERT_TRUE(store.state().value().day);
    EXPECT_EQ(store.state().value().day->date, "2025-01-01");
    store.chooseArtwork(TODAY, "djmax", { song("https://a/1.jpg", 1) });
    EXPECT_FALSE(recordExists());
}

TEST_F(DailyFortuneStoreTest, IgnoresGamesItDoesNotKnow)
{
    DailyFortuneStore store = makeStore(clock);
    store.refresh();
    EXPECT_FALSE(store.reveal(TODAY, "maimai"));
    store.chooseArtwork(TODAY, "maimai", { song("https://a/1.jpg", 1) });
    EXPECT_FALSE(recordExists());
    // An unknown game is refused without an error text, since trying again would not help.
    EXPECT_FALSE(store.state().value().error);
}

TEST_F(DailyFortuneStoreTest, KeepsEachOwnersRecordApart)
{
    DailyFortuneStore guest = makeStore(clock);
    DailyFortuneStore account = makeStore(clock, "account:00000000-0000-0000-0000-000000000001");
    guest.refresh();
    account.refresh();
    ASSERT_TRUE(guest.reveal(TODAY, "djmax"));
    EXPECT_TRUE(guest.state().value().isRevealed("djmax"));
    // Reads the disk again after the guest's change; without this the account's state would be
    // older than the reveal and prove nothing.
    account.refresh();
    EXPECT_FALSE(account.state().value().isRevealed("djmax"));
    EXPECT_NE(guest.state().value().day, account.state().value().day);
    // A new store of the same owner finds the revealed card.
    DailyFortuneStore again = makeStore(clock);
    again.refresh();
    EXPECT_TRUE(again.state().value().isRevealed("djmax"));
}

TEST_F(DailyFortuneStoreTest, ShowsASaveFailureWhenTheFolderCannotBeWritten)
{
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // store looks at the path.
    std::ofstream(dir / "blocked") << "a file where the folder should be";
    DailyFortuneStore store(
        OWNER, [path = (dir / "blocked").string()] { return path; }, clock);
    store.refresh();
    // Below a plain file nothing exists: the day shows, and the change fails to store.
    ASSERT_TRUE(store.state().value().day);
    EXPECT_FALSE(store.reveal(TODAY, "djmax"));
    EXPECT_EQ(store.state().value().error, "今日签暂未保存，请再次点击揭晓");
    EXPECT_FALSE(store.state().value().isRevealed("djmax"));
    // A failing folder lookup is a failed read.
    DailyFortuneStore lost(
        OWNER, []() -> std::string { throw std::runtime_error("no home"); }, clock);
    // The lookup runs during the refresh, not in the constructor, and its exception ends as an
    // error text instead of reaching the caller.
    lost.refresh();
    EXPECT_EQ(lost.state().value().error, "今日签暂时未能读取，请重试");
}

TEST_F(DailyFortuneStoreTest, NeverTurnsACancellationIntoAnErrorText)
{
    DailyFortuneStore store = makeStore(clock);
    std::atomic<bool> cancelled { false };
    std::promise<void> started;
    std::promise<void> ready;
    std::shared_future<void> go = ready.get_future().share();
    core::Scope scope([](std::exception_ptr) { ADD_FAILURE() << "a failure escaped"; });
    // The two promises fix the order: the job is running, then it is cancelled, and only then does
    // it call refresh. Without them the job could finish before the cancel, or be cancelled before
    // its body starts.
    core::Job job = scope.launch(core::Dispatchers::io(), [&] {
        started.set_value();
        go.wait();
        try {
            store.refresh();
        } catch (const core::Cancelled&) {
            cancelled = true;
            // Passed on so that the job itself ends as cancelled; the scope's handler would report
            // any other failure.
            throw;
        }
    });
    started.get_future().wait();
    job.cancel();
    ready.set_value();
    // The job uses the store and the promises by reference, so it must be over before the state is
    // checked and these locals go away.
    job.join();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(store.state().value(), FortuneState {});
}

} // namespace
} // namespace account::fortune
