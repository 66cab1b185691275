#include "osu/online/VeyraStore.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/async/FairMutex.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace osu::online {
namespace {

constexpr std::string_view kSpace = "0f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b";
constexpr std::string_view kOtherSpace = "1f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b";
const std::string kStoreRevision = "5b1c0a3e-6f5d-4c2b-9a8e-7d6c5b4a3f2e";

OsuPlayer linked(std::int64_t id = 1000)
{
    return OsuPlayer { id, "Demo", "https://a.veyra.example/1000", "CN", std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt };
}

VeyraSettings association()
{
    VeyraSettings settings;
    settings.player = linked();
    settings.revision = kStoreRevision;
    return settings;
}

OsuScore veyraScore(std::int32_t mode)
{
    OsuScore score;
    score.id = 1;
    score.map.title = "T";
    score.map.provider = "veyra";
    score.map.officialReference = false;
    score.map.mode = mode;
    score.mode = mode;
    return score;
}

OsuScoreCacheData cache(std::size_t snapshots = 1, std::size_t scores = 1)
{
    OsuScoreCacheData data { 1, 1000, kStoreRevision, {} };
    for (std::size_t i = 0; i < snapshots; ++i) {
        const auto mode = static_cast<std::int32_t>(i % 4);
        data.snapshots.push_back(OsuScoreSnapshot {
            mode, i >= 4, linked(), std::vector<OsuScore>(scores, veyraScore(mode)), 1'700'000'000'000, false });
    }
    return data;
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class VeyraStoreTest : public ::testing::Test {
protected:
    testing_support::ScopedDataHome home;
    VeyraStore store { kSpace };
};

TEST_F(VeyraStoreTest, WritesOnlyWhatDiffersFromTheDefaults)
{
    EXPECT_EQ(encodeVeyraSettings(VeyraSettings {}), "{}");
    store.writeAssociation(association());
    const std::string text = core::textOf(core::AtomicDataFile(store.associationPath()).read());
    EXPECT_EQ(text,
        R"({"player":{"id":1000,"name":"Demo","avatar":"https://a.veyra.example/1000","country":"CN"},"revision":")"
            + kStoreRevision + R"("})");
    EXPECT_EQ(store.readAssociation(), association());

    VeyraSettings chosen = association();
    chosen.mode = 3;
    chosen.recent = true;
    chosen.selected = true;
    store.writeAssociation(chosen);
    EXPECT_EQ(store.readAssociation(), chosen);
    EXPECT_TRUE(store.associationPath().ends_with("/accounts/" + std::string(kSpace) + "/vey-ra-association-v1.json"));
}

TEST_F(VeyraStoreTest, ReadsAnAssociationUpToItsLimitAndIgnoresUnknownKeys)
{
    EXPECT_EQ(store.readAssociation(), VeyraSettings {});
    const std::string body = R"({"later":")";
    const auto padded = [&](std::size_t size) { return body + std::string(size - body.size() - 2, 'x') + "\"}"; };
    writeText(store.associationPath(), padded(VeyraStore::kAssociationLimit));
    EXPECT_EQ(store.readAssociation(), VeyraSettings {});
    writeText(store.associationPath(), padded(VeyraStore::kAssociationLimit + 1));
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { (void)store.readAssociation(); }),
        "veyra本机关联无法读取，请重新关联");
}

TEST_F(VeyraStoreTest, RefusesAssociationsThatBreakTheRules)
{
    const std::string player = R"("player":{"id":1000,"name":"Demo"})";
    for (const std::string& text : { std::string(R"({"mode":4})"), std::string(R"({"mode":-1})"),
             std::string(R"({"version":2})"), "{" + player + "}", "{" + player + R"(,"revision":"  "})",
             std::string(R"({"player":{"id":0,"name":"x"},"revision":"r"})") }) {
        writeText(store.associationPath(), text);
        EXPECT_EQ(
            testing_support::failureText<core::InvalidState>([&] { (void)store.readAssociation(); }), "Check failed.")
            << text;
    }
    writeText(store.associationPath(), R"({"revision":"anything","mode":3})");
    EXPECT_EQ(store.readAssociation().mode, 3);
    writeText(store.associationPath(), R"({"mode":"3"})");
    EXPECT_THROW((void)store.readAssociation(), core::json::JsonError);
}

TEST_F(VeyraStoreTest, KeepsADamagedAssociationOnceBeforeReplacingIt)
{
    writeText(store.associationPath(), "{not json");
    EXPECT_THROW((void)store.readAssociation(), core::json::JsonError);
    store.writeAssociation(association());
    const std::string bad = store.associationPath() + ".bad";
    EXPECT_EQ(core::textOf(core::AtomicDataFile(bad).read()), "{not json");
    EXPECT_EQ(store.readAssociation(), association());
    // A later write replaces a sound file as usual and leaves the kept copy alone.
    VeyraSettings next = association();
    next.mode = 2;
    store.writeAssociation(next);
    EXPECT_EQ(core::textOf(core::AtomicDataFile(bad).read()), "{not json");
    EXPECT_EQ(store.readAssociation(), next);
}

TEST_F(VeyraStoreTest, TakesACacheOnlyWhenItBelongsToTheLinkWhole)
{
    const VeyraSettings link = association();
    store.writeScores(cache(8, 100));
    EXPECT_EQ(store.readScores(link), cache(8, 100));

    const auto dropped = [&](OsuScoreCacheData data, const char* why) {
        store.writeScores(data);
        EXPECT_EQ(store.readScores(link), std::nullopt) << why;
    };
    dropped(cache(9), "nine snapshots");
    dropped(cache(1, 101), "101 scores");
    OsuScoreCacheData other = cache(2);
    other.revision = "another";
    dropped(other, "another revision");
    other = cache(2);
    other.uid = 1001;
    dropped(other, "another uid");
    other = cache(2);
    other.snapshots[1].scores[0].map.provider = "official";
    dropped(other, "an official map");
    other = cache(2);
    other.snapshots[1].scores[0].mode = 0;
    dropped(other, "a score of another mode");
    other = cache(2);
    other.snapshots[0].updated = 0;
    dropped(other, "unstamped");
    other = cache(2);
    other.snapshots[0].player.id = 7;
    dropped(other, "another snapshot player");
    other = cache(1);
    other.version = 2;
    dropped(other, "version 2");

    store.writeScores(cache(2));
    EXPECT_EQ(store.readScores(VeyraSettings {}), std::nullopt);
    writeText(store.scoresPath(), R"({"uid":1000,"revision":")" + kRevision + R"(","snapshots":[],"later":1})");
    EXPECT_EQ(store.readScores(link), (OsuScoreCacheData { 1, 1000, kStoreRevision, {} }));
    writeText(store.scoresPath(), "{broken");
    EXPECT_THROW((void)store.readScores(link), core::json::JsonError);
}

TEST_F(VeyraStoreTest, WritesNothingOverItsLimitAndKeepsTheLastGoodFile)
{
    store.writeScores(cache(1));
    // A document just past 8 MiB: one long title.
    OsuScoreCacheData large = cache(1);
    const std::size_t base = encodeScoreCache(large).size();
    large.snapshots[0].scores[0].map.title = std::string(VeyraStore::kScoresLimit - base + 2, 't');
    ASSERT_EQ(encodeScoreCache(large).size(), static_cast<std::size_t>(VeyraStore::kScoresLimit + 1));
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { store.writeScores(large); }),
        "veyra本地缓存超过上限，本次成绩仍可查看");
    EXPECT_EQ(store.readScores(association()), cache(1));
    large.snapshots[0].scores[0].map.title.pop_back();
    store.writeScores(large);
    EXPECT_EQ(std::filesystem::file_size(store.scoresPath()), static_cast<std::uintmax_t>(VeyraStore::kScoresLimit));
    EXPECT_EQ(store.readScores(association()), large);

    VeyraSettings huge = association();
    huge.player->name = std::string(VeyraStore::kAssociationLimit, 'n');
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { store.writeAssociation(huge); }),
        "veyra本地缓存超过上限，本次成绩仍可查看");
}

TEST_F(VeyraStoreTest, DeletesTheCacheAndItsSibling)
{
    store.writeScores(cache(1));
    writeText(store.scoresPath() + ".new", "{");
    store.deleteScores();
    EXPECT_FALSE(std::filesystem::exists(store.scoresPath()));
    EXPECT_FALSE(std::filesystem::exists(store.scoresPath() + ".new"));
    store.deleteScores();
}

TEST_F(VeyraStoreTest, StoresOfOneDirectoryShareOneMutex)
{
    const VeyraStore again { kSpace };
    const VeyraStore other { kOtherSpace };
    EXPECT_EQ(&again.mutex(), &store.mutex());
    EXPECT_NE(&other.mutex(), &store.mutex());
}

} // namespace
} // namespace osu::online
