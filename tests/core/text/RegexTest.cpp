/*
 * Checks the Regex wrapper over UTF-8 text: whole-text and partial matching, groups, repeated
 * search, replacement, refusal of bad patterns and use from several threads. Patterns work on
 * characters, while the positions taken and returned are byte offsets into the searched string. A
 * pattern is compiled once by the constructor and then used through const calls.
 */
#include "core/text/Regex.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using core::text::CaseSensitivity;
using core::text::Regex;

TEST(RegexMatching, MatchesTheWholeTextOnly)
{
    const Regex chartKey("[0-9]+:(NM|HD|MX|SC)");
    EXPECT_TRUE(chartKey.matches("123:MX"));
    // One trailing space is enough to fail, because matches must consume the whole text;
    // containsMatchIn below accepts the same key inside a sentence.
    EXPECT_FALSE(chartKey.matches("123:MX "));
    EXPECT_FALSE(chartKey.matches("x123:MX"));
    EXPECT_FALSE(chartKey.matches("123:mx"));
    EXPECT_TRUE(chartKey.containsMatchIn("key 123:MX here"));
    EXPECT_FALSE(chartKey.containsMatchIn("no key"));
}

TEST(RegexMatching, IgnoresCaseWhenAsked)
{
    const Regex host("osu\\.example\\.com", CaseSensitivity::Insensitive);
    EXPECT_TRUE(host.containsMatchIn("https://OSU.Example.com/b/1"));
}

TEST(RegexMatching, CountsCharactersNotBytes)
{
    // Each of the two characters takes three bytes, so a byte-wise {2} could not match the text.
    EXPECT_TRUE(Regex("[\\u4e00-\\u9fff]{2}").matches("中文"));
    EXPECT_TRUE(Regex(".").matches("\xF0\x9F\x8E\xB5")) << "one code point";
    EXPECT_TRUE(Regex("a.b").matches("a\xFF"
                                     "b"))
        << "an ill-formed byte reads as U+FFFD";
}

TEST(RegexGroups, GivesByteOffsetsAndGroups)
{
    // The tail after the number sits in an optional non-capturing group, so groups 2 and 3 may
    // take no part in a match.
    const Regex link("beatmapsets/(\\d+)(?:#(\\w+)/(\\d+))?");
    // The two leading characters take six bytes, so the match begins at byte 17 but at character
    // 13. The substr check below passes only if the offsets count bytes.
    const std::string text = "谱面 https://x/beatmapsets/42#mania/7 end";
    const auto match = link.find(text);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(text.substr(match->begin, match->end - match->begin), "beatmapsets/42#mania/7");
    EXPECT_EQ(match->text(), "beatmapsets/42#mania/7");
    // Group 0 is the whole match, followed by the three capturing groups.
    ASSERT_EQ(match->groups.size(), 4U);
    EXPECT_EQ(match->groups[1], "42");
    EXPECT_EQ(match->groups[2], "mania");
    EXPECT_EQ(match->groups[3], "7");

    const auto bare = link.matchEntire("beatmapsets/9");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->groups[1], "9");
    EXPECT_FALSE(bare->groups[2].has_value()) << "a group that took no part is absent";
}

TEST(RegexGroups, FindsFromAnOffsetAndFindsAll)
{
    const Regex number("\\d+");
    const std::string text = "a1 b22 c333";
    // Offset 2 is the space after "a1", so the search skips the first number and finds "22".
    const auto second = number.find(text, 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->text(), "22");
    // An offset beyond the end gives no match, not an exception.
    EXPECT_FALSE(number.find(text, text.size() + 1).has_value());

    std::vector<std::string> all;
    for (const auto& match : number.findAll(text)) {
        all.emplace_back(match.text());
    }
    EXPECT_EQ(all, (std::vector<std::string> { "1", "22", "333" }));
    EXPECT_TRUE(number.findAll("none").empty());
}

TEST(RegexReplace, ReplacesEveryMatchLiterally)
{
    const Regex separators("[ ._-]+");
    EXPECT_EQ(separators.replaceAll("clear_pass -  v.2", ""), "clearpassv2");
    EXPECT_EQ(Regex("o").replaceAll("foo", "$1\\"), "f$1\\$1\\") << "no group references";
    // x* matches the empty string before "a", before "b" and at the end. The search must step one
    // character on after an empty match, or it would never finish.
    EXPECT_EQ(Regex("x*").replaceAll("ab", "-"), "-a-b-") << "empty matches advance";
}

TEST(RegexErrors, RefusesAnInvalidPattern)
{
    EXPECT_THROW(Regex("(unclosed"), core::InvalidArgument);
    EXPECT_THROW(Regex("[z-a]"), core::InvalidArgument);
}

TEST(RegexThreads, OnePatternServesManyThreads)
{
    // All threads share this one object. The text below is 16 + 1 + 16 + 1 + 2 = 36 characters
    // long, just what the pattern asks for.
    static const Regex pattern("[a-f0-9-]{36}");
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized. Each thread writes only its own element,
    // so the counters need no lock.
    std::vector<int> hits(8, 0);
    for (std::size_t t = 0; t < hits.size(); ++t) {
        // The index is captured by value because the loop goes on changing t while the thread
        // runs.
        threads.emplace_back([&hits, t] {
            for (int i = 0; i < 200; ++i) {
                hits[t] += pattern.matches("0123456789abcdef-0123456789abcdef-01") ? 1 : 0;
            }
        });
    }
    // Joining comes before the counts are read, so every write is finished and visible to the
    // comparison.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(hits, std::vector<int>(8, 200));
}

} // namespace
