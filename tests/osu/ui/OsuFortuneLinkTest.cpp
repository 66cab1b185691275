// The osu! room's link for the daily fortune: which listed scores give songs of the day, which
// songs open, the set a song opens and when the room opens it.
#include "osu/ui/root/OsuFortuneLink.h"

#include "osu/online/OfficialImages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace osu::ui {
namespace {

using account::fortune::FortuneSong;
using osu::online::OsuMap;
using osu::online::OsuScore;

const osu::online::OfficialImages kImages { OsuSite("https://osu.test"), { "https://assets.test", "https://a.test" } };

OsuScore scoreOf(std::int64_t id, std::int64_t setId, std::optional<std::string> cover, bool official = true)
{
    OsuScore score;
    score.id = id * 10;
    score.map.id = id;
    score.map.setId = setId;
    score.map.title = "Title " + std::to_string(id);
    score.map.artist = "Artist";
    score.map.creator = "Mapper";
    score.map.version = "4K Hard";
    score.map.mode = 3;
    score.map.stars = 4.25;
    score.map.status = "ranked";
    score.map.cover = std::move(cover);
    score.map.officialReference = official;
    score.map.provider = official ? "official" : "veyra";
    return score;
}

TEST(OsuFortuneLink, TheCandidatesAreTheListedOfficialMapsWithAnOfficialCover)
{
    const std::vector<OsuScore> scores { scoreOf(1, 10, "https://assets.test/beatmaps/10/covers/cover.jpg"),
        scoreOf(2, 20, "https://elsewhere.test/20.jpg"), scoreOf(3, 30, std::nullopt),
        scoreOf(4, 40, "https://assets.test/beatmaps/40/covers/cover.jpg", false),
        scoreOf(5, 50, "/beatmaps/50/covers/cover.jpg") };
    const std::vector<FortuneSong> songs = osuFortuneCandidates(scores, kImages);
    ASSERT_EQ(songs.size(), 2U) << "another host, no cover, or a map not matched with the official data give none";
    EXPECT_EQ(songs[0].artwork, "https://assets.test/beatmaps/10/covers/cover.jpg");
    EXPECT_EQ(songs[0].id, 1);
    EXPECT_EQ(songs[0].setId, 10);
    EXPECT_EQ(songs[0].title, "Title 1");
    EXPECT_EQ(songs[0].artist, "Artist");
    EXPECT_EQ(songs[0].subtitle, "Mapper");
    EXPECT_EQ(songs[0].mode, 3);
    EXPECT_EQ(songs[0].version, "4K Hard");
    EXPECT_EQ(songs[0].stars, 4.25);
    EXPECT_EQ(songs[1].artwork, "https://osu.test/beatmaps/50/covers/cover.jpg") << "a site path is made absolute";
}

TEST(OsuFortuneLink, ASongOpensWithBothIdsAboveZeroAndARulesetOfTheFour)
{
    struct Case {
        std::optional<std::int64_t> id;
        std::optional<std::int64_t> setId;
        std::optional<std::int32_t> mode;
        bool openable;
    };
    const std::vector<Case> cases { { 1, 1, 0, true }, { 9, 8, 3, true }, { 0, 1, 0, false }, { 1, 0, 0, false },
        { std::nullopt, 1, 0, false }, { 1, std::nullopt, 0, false }, { 1, 1, std::nullopt, false }, { 1, 1, 4, false },
        { 1, 1, -1, false } };
    for (const Case& c : cases) {
        FortuneSong song;
        song.id = c.id;
        song.setId = c.setId;
        song.mode = c.mode;
        EXPECT_EQ(osuFortuneOpenable(song), c.openable) << song.toString();
    }
}

TEST(OsuFortuneLink, ASongOpensTheListedMapsSetOrOneBuiltFromItself)
{
    const std::vector<OsuScore> scores { scoreOf(1, 10, "https://assets.test/c1.jpg", false),
        scoreOf(1, 10, "https://assets.test/c2.jpg") };
    FortuneSong song = osuFortuneCandidates(scores, kImages).front();
    const osu::online::OsuMapset listed = osuFortuneMapset(song, scores);
    EXPECT_EQ(listed.id, 10);
    ASSERT_EQ(listed.maps.size(), 1U);
    EXPECT_EQ(listed.maps[0], scores[1].map) << "the first official one of the list";
    EXPECT_EQ(listed.status, std::optional<std::string>("ranked"));

    song.id = 7;
    song.setId = 70;
    const osu::online::OsuMapset built = osuFortuneMapset(song, scores);
    EXPECT_EQ(built.id, 70);
    ASSERT_EQ(built.maps.size(), 1U);
    const OsuMap& map = built.maps[0];
    EXPECT_EQ(map.id, 7);
    EXPECT_EQ(map.setId, 70);
    EXPECT_EQ(map.title, "Title 1");
    EXPECT_EQ(map.creator, "Mapper");
    EXPECT_EQ(map.mode, 3);
    EXPECT_EQ(map.cover, std::optional<std::string>("https://assets.test/c2.jpg"));
    EXPECT_EQ(map.provider, "official");
    EXPECT_TRUE(map.officialReference);
    EXPECT_EQ(map.status, std::nullopt);
    EXPECT_EQ(built.title, "Title 1");
    EXPECT_EQ(built.cover, map.cover);
}

TEST(OsuFortuneLink, AGuestOpensNothingAndAnAccountOnlyWhileTheHomeIsInFront)
{
    FortuneSong song;
    song.id = 7;
    song.setId = 70;
    song.mode = 3;
    bool inFront = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> opened;
    const auto servicesFor = [&](bool guest) {
        return OsuFortuneLink::Services { guest, nullptr, kImages, [&] { return inFront; },
            [&](const osu::online::OsuMapset& set, std::int64_t preferred) {
                opened.emplace_back(set.id, preferred);
            } };
    };
    OsuFortuneLink guest(servicesFor(true));
    EXPECT_FALSE(guest.canOpen(song));
    EXPECT_TRUE(guest.candidates()->empty());
    OsuFortuneLink account(servicesFor(false));
    EXPECT_TRUE(account.canOpen(song));

    account.open(song);
    EXPECT_TRUE(opened.empty()) << "not while the room's home is behind something";
    inFront = true;
    guest.open(song);
    EXPECT_TRUE(opened.empty());
    FortuneSong unknownRuleset = song;
    unknownRuleset.mode.reset();
    account.open(unknownRuleset);
    EXPECT_TRUE(opened.empty());
    account.open(song);
    EXPECT_EQ(opened, (std::vector<std::pair<std::int64_t, std::int64_t>> { { 70, 7 } }))
        << "the set's detail with the song's difficulty chosen";
}

} // namespace
} // namespace osu::ui
