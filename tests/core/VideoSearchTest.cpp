#include "core/VideoSearch.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace {

struct QueryCase {
    const char* song;
    std::int32_t buttons;
    const char* difficulty;
    const char* encoded;
};

class VideoSearchQueries : public testing::TestWithParam<QueryCase> { };

TEST_P(VideoSearchQueries, FollowEachSitePrefixEncoded)
{
    const QueryCase& query = GetParam();
    const std::string text = core::videoSearchQuery(query.song, query.buttons, query.difficulty);
    EXPECT_EQ(core::encodeSearchQuery(text), query.encoded);
    EXPECT_EQ(core::videoSearchUrls(core::kYouTubePlatform, text),
        (core::VideoSearchUrls { std::string("youtube://results?search_query=") + query.encoded,
            std::string("https://www.youtube.com/results?search_query=") + query.encoded }));
    EXPECT_EQ(core::videoSearchUrls(core::kBilibiliPlatform, text),
        (core::VideoSearchUrls { std::string("bilibili://search?keyword=") + query.encoded,
            std::string("https://search.bilibili.com/all?keyword=") + query.encoded }));
}

INSTANTIATE_TEST_SUITE_P(Songs, VideoSearchQueries,
    testing::Values(QueryCase { "Night Road", 4, "SC", "Night%20Road%20DJMAX%204B%20SC" },
        QueryCase { "夜", 6, "MX", "%E5%A4%9C%20DJMAX%206B%20MX" },
        QueryCase { "A+B/C (Remix)!", 5, "HD", "A%2BB%2FC%20(Remix)!%20DJMAX%205B%20HD" },
        QueryCase { "", 8, "NM", "%20DJMAX%208B%20NM" }, QueryCase { "A&B", 4, "NM", "A%26B%20DJMAX%204B%20NM" },
        QueryCase { "夜想曲 ~Nocturne~", 5, "SC", "%E5%A4%9C%E6%83%B3%E6%9B%B2%20~Nocturne~%20DJMAX%205B%20SC" },
        QueryCase { "왜 그래", 6, "HD", "%EC%99%9C%20%EA%B7%B8%EB%9E%98%20DJMAX%206B%20HD" },
        QueryCase { "50%=#?'_.*", 8, "MX", "50%25%3D%23%3F'_.*%20DJMAX%208B%20MX" }),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(VideoSearch, AnUnknownSiteFailsBeforeAnyAddressIsMade)
{
    for (const std::int32_t platform : { -1, 2, 99 }) {
        EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { (void)core::videoSearchUrls(platform, "x"); }),
            "未知视频平台");
    }
}

} // namespace
