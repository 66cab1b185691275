#include "osu/data/BeatmapInput.h"

#include <gtest/gtest.h>

namespace osu {
namespace {

struct InputCase {
    const char* text;
    BeatmapInput expected;
};

void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" → " << c.expected.toString();
}

class BeatmapInputTest : public ::testing::TestWithParam<InputCase> { };

TEST_P(BeatmapInputTest, NamesWhatTheTextNames)
{
    EXPECT_EQ(parseBeatmapInput(GetParam().text), GetParam().expected) << parseBeatmapInput(GetParam().text).toString();
}

INSTANTIATE_TEST_SUITE_P(Inputs, BeatmapInputTest,
    ::testing::Values(InputCase { "  4094064/ ", BeatmapInput::beatmap(4094064) },
        InputCase { "\xC2\xA0"
                    "77\xE3\x80\x80",
            BeatmapInput::beatmap(77) },
        InputCase { "9999999999", BeatmapInput::beatmap(9999999999) }, InputCase { "0", BeatmapInput::invalid() },
        InputCase { "00", BeatmapInput::invalid() }, InputCase { "12345678901", BeatmapInput::invalid() },
        InputCase { "", BeatmapInput::invalid() }, InputCase { "   ", BeatmapInput::invalid() },
        InputCase { "-5", BeatmapInput::invalid() }, InputCase { "\xD9\xA1\xD9\xA2", BeatmapInput::invalid() },
        InputCase { "https://osu.ppy.sh/beatmapsets/1234#mania/5678", BeatmapInput::beatmap(5678) },
        InputCase { "https://osu.ppy.sh/beatmapsets/1234#mania/5678/", BeatmapInput::beatmap(5678) },
        InputCase { "https://osu.ppy.sh/beatmapsets/1234", BeatmapInput::setOnly(1234) },
        InputCase { "https://osu.ppy.sh/Beatmapsets/1234#Mania/5678", BeatmapInput::beatmap(5678) },
        InputCase { "https://osu.ppy.sh/beatmaps/42?mode=mania", BeatmapInput::beatmap(42) },
        InputCase { "https://osu.ppy.sh/b/42", BeatmapInput::beatmap(42) },
        InputCase { "https://osu.ppy.sh/p/beatmap?b=31&m=3", BeatmapInput::beatmap(31) },
        InputCase { "https://osu.ppy.sh/s/77", BeatmapInput::setOnly(77) },
        InputCase { "osu://b/123", BeatmapInput::beatmap(123) }, InputCase { "osu://s/45", BeatmapInput::setOnly(45) },
        InputCase { "/osu/123", BeatmapInput::beatmap(123) }, InputCase { "beatmaps/123", BeatmapInput::invalid() },
        InputCase { "https://osu.ppy.sh/b/0", BeatmapInput::beatmap(0) },
        InputCase { "https://example.com/b/12", BeatmapInput::invalid() },
        InputCase { "https://osu.ppy.sh/users/2", BeatmapInput::invalid() },
        InputCase { "https://osu.ppy.sh/b/12345678901", BeatmapInput::invalid() }));

TEST(BeatmapInputSiteTest, TakesTheLinksOfTheConfiguredSiteBesidesTheOfficialOnes)
{
    EXPECT_EQ(parseBeatmapInput("https://127.0.0.1:8443/beatmapsets/900", "127.0.0.1"), BeatmapInput::setOnly(900));
    EXPECT_EQ(parseBeatmapInput("https://Osu.Test/b/42", "osu.test"), BeatmapInput::beatmap(42));
    EXPECT_EQ(parseBeatmapInput("https://osu.ppy.sh/beatmapsets/900", "127.0.0.1"), BeatmapInput::setOnly(900));
    EXPECT_EQ(parseBeatmapInput("https://127.0.0.1:8443/beatmapsets/900"), BeatmapInput::invalid());
    EXPECT_EQ(parseBeatmapInput("https://example.com/b/12", "127.0.0.1"), BeatmapInput::invalid());
}

TEST(BeatmapInputTextTest, WritesEachVariant)
{
    EXPECT_EQ(BeatmapInput::beatmap(5).toString(), "Beatmap(id=5)");
    EXPECT_EQ(BeatmapInput::setOnly(45).toString(), "SetOnly(setId=45)");
    EXPECT_EQ(BeatmapInput::invalid().toString(), "Invalid");
    EXPECT_NE(BeatmapInput::beatmap(5), BeatmapInput::setOnly(5));
}

} // namespace
} // namespace osu
