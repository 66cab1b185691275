/*
 * Checks the texts, counts, sizes and colours that the static functions of ClassSummaryText give
 * for fixed input. Each test builds its own records or parses its own styles, so nothing is
 * carried from one to the next and their order is free. The colour tests pass a muted fallback
 * that differs from the colours in the styles, which keeps a fallback apart from a hit.
 */
#include "djmax/ui/widgets/ClassSummaryText.h"
#include "djmax/data/ClassStyles.h"
#include "djmax/domain/Record.h"

#include <gtest/gtest.h>

#include <vector>

namespace djmax::ui {
namespace {

constexpr motion::Color kMuted = motion::Color::rgb(0xADB9CF);

// Sets just the two optional fields that boardCount needs for grouping; tests that need distinct
// songs add the title themselves.
Record grouped(double djpower, bool isNew)
{
    Record record;
    record.djpower = djpower;
    record.newTab = isNew;
    return record;
}

TEST(ClassSummaryText, Texts)
{
    EXPECT_EQ(ClassSummaryText::keyMode(5), "5B");
    EXPECT_EQ(ClassSummaryText::recordsNote(1234), "已收录 1234 条成绩");
    // Rounded to two decimals, not cut: 12345.678 becomes 12345.68.
    EXPECT_EQ(ClassSummaryText::contribution(12345.678), "贡献合计 12345.68");
    EXPECT_EQ(ClassSummaryText::classLabel("TREND SETTER II"), "TREND SETTER II");
    EXPECT_EQ(ClassSummaryText::classLabel(""), "段位未知");
    EXPECT_EQ(ClassSummaryText::classLabel("  \t"), "段位未知");
}

TEST(ClassSummaryText, CountsTheBoardUnlessGroupingIsMissing)
{
    std::vector<Record> records { grouped(10, false), grouped(20, true) };
    // The number shown is the second argument and not the size of the list: two records, yet 87.
    EXPECT_EQ(ClassSummaryText::boardCount(records, 87), "87 / 100 条");
    EXPECT_EQ(ClassSummaryText::boardCount({}, 0), "0 / 100 条");

    records.push_back(grouped(5, false));
    // One record without its group is enough to replace the count, even though the other two are
    // complete. The second half does the same with a missing djpower.
    records.back().newTab.reset();
    EXPECT_EQ(ClassSummaryText::boardCount(records, 100), "分组资料缺失");
    records.back() = grouped(5, false);
    records.back().djpower.reset();
    EXPECT_EQ(ClassSummaryText::boardCount(records, 100), "分组资料缺失");
}

TEST(ClassSummaryText, BoardSizeTakesBothParts)
{
    std::vector<Record> records;
    for (int i = 0; i < 80; ++i) {
        records.push_back(grouped(i, false));
        // Titles run 0 to 79 here and 100 to 111 below, so no two records share one.
        records.back().title = i;
    }
    for (int i = 0; i < 12; ++i) {
        records.push_back(grouped(i, true));
        records.back().title = 100 + i;
    }
    // Of the 80 older records 70 count, while the 12 new ones all fit: 70 + 12 = 82.
    EXPECT_EQ(ClassSummaryText::boardSize(records), 70 + 12);
    EXPECT_EQ(ClassSummaryText::boardSize({}), 0);
}

TEST(ClassSummaryText, ClassColourComesFromTheStylesOrIsMuted)
{
    // The last three entries are malformed in different ways (no hash, digits that are not hex, a
    // number in place of a string), and parsing must get past them without losing the good ones.
    const ClassStyles styles = ClassStyles::parse(R"({"styles": {
        "TRENDSETTER": {"color": "#F0645A"}, "PRO DJ": {"color": "#809B5CF0"},
        "ROOKIE": {"color": "zz"}, "AMATEUR": {"color": "#GG0000"}, "TRAINEE": {"color": 12}}})");
    // The lookup ignores the space and the numeral: "TREND SETTER II" reaches the key
    // "TRENDSETTER".
    EXPECT_EQ(ClassSummaryText::classColor(&styles, "TREND SETTER II", kMuted), motion::Color::rgb(0xF0645A));
    // Eight digits carry alpha first, so 0x80 is the alpha here; the lower-case name still
    // matches.
    EXPECT_EQ(ClassSummaryText::classColor(&styles, "pro dj iv", kMuted), motion::Color { 0x809B5CF0u });
    // Unknown classes, families without an entry and texts that are no colour: muted.
    for (const char* text : { "", "NOBODY II", "MIDDLEMAN I", "ROOKIE I", "AMATEUR I", "TRAINEE I" }) {
        EXPECT_EQ(ClassSummaryText::classColor(&styles, text, kMuted), kMuted) << text;
    }
    // Until the styles are read, every class is muted.
    EXPECT_EQ(ClassSummaryText::classColor(nullptr, "TRENDSETTER I", kMuted), kMuted);
}

TEST(ClassSummaryText, UpperClassesFlowInTheRainbow)
{
    EXPECT_TRUE(ClassSummaryText::upperClass("TREND SETTER II"));
    EXPECT_TRUE(ClassSummaryText::upperClass("THE LORD OF DJMAX"));
    EXPECT_FALSE(ClassSummaryText::upperClass("STREET DJ IV"));
    EXPECT_FALSE(ClassSummaryText::upperClass(""));

    // For an upper class the base colour is ignored: kMuted goes in, yet the first of the seven
    // stops is a fixed colour.
    EXPECT_EQ(ClassSummaryText::gradient(true, kMuted).size(), 7u);
    EXPECT_EQ(ClassSummaryText::gradient(true, kMuted).front(), motion::Color::rgb(0xFF8794));
    const std::vector<motion::Color> still = ClassSummaryText::gradient(false, motion::Color::rgb(0x4A8FE0));
    ASSERT_EQ(still.size(), 2u);
    EXPECT_EQ(still[0], motion::Color::rgb(0x4A8FE0));
    // Otherwise the second stop is the base colour again at 0.65 alpha.
    EXPECT_EQ(still[1], motion::Color::rgb(0x4A8FE0).withAlpha(0.65f));
}

} // namespace
} // namespace djmax::ui
