/*
 * Checks the functions that turn event documents into display texts and tones, together with the
 * JSON readers beneath them. The readers give an empty or null result for a member that is missing
 * or of the wrong kind, which lets the text functions work on incomplete documents. Most tests are
 * tables of input and expected output, and a failing row prints its input.
 */
#include "account/events/EventTexts.h"
#include "account/events/EventJson.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

namespace account::events {
namespace {

using core::json::parse;

TEST(EventTexts, RemainingTextCountsDownToOneMinute)
{
    // The two largest units are shown and the rest is dropped, so 86399 seconds are 23 hours 59
    // minutes. Less than a minute, or a time already past, still reads as one minute.
    const std::vector<std::pair<std::int64_t, std::string>> cases { { 0, "1 分钟后" }, { 59, "1 分钟后" },
        { 120, "2 分钟后" }, { 3600, "1 小时 0 分钟后" }, { 86399, "23 小时 59 分钟后" }, { 86400, "1 天 0 小时后" },
        { 2 * 86400 + 3 * 3600, "2 天 3 小时后" }, { -500, "1 分钟后" } };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(remainingText(seconds), text) << seconds;
    }
}

TEST(EventTexts, NumberTextRoundsHalfUpOnTheShortestDecimal)
{
    // The double nearest to 1.005 lies slightly below it and would round to 1.00. Rounding its
    // shortest decimal text, "1.005", gives 1.01.
    EXPECT_EQ(numberText(1.005), "1.01");
    EXPECT_EQ(numberText(1234.5), "1234.50");
    // This form keeps at least one decimal place and changes to an exponent for large values, as
    // 12 million shows.
    EXPECT_EQ(decimalText(9500), "9500.0");
    EXPECT_EQ(decimalText(12'000'000), "1.2E7");
}

TEST(EventTexts, GoalLineJoinsTheNonBlankParts)
{
    // Without a target the line is empty, even if a button is given. Otherwise unusable parts drop
    // out along with their separator: a button of 0 or -5, an unknown route, a blank track title.
    // A title that is set takes the place of the route's name. Numbers written as text count too,
    // and 99.995 rounds up to 100.00.
    const std::vector<std::pair<std::string, std::string>> cases {
        { R"({"button":4,"route":"score","target":{"total":9500}})", "4B · 登峰造极 · 总DJP目标 · 总DJP 9500.00" },
        { R"({"button":4})", "" },
        { R"({"button":4,"target":{}})", "4B" },
        { R"({"button":0,"route":"x","target":{"accuracy":99}})", "准度 99.00%" },
        { R"({"target":{"total":99.99000000000001,"accuracy":99.995}})", "总DJP 99.99 · 准度 100.00%" },
        { R"({"button":-5,"track":{"title":"  "},"route":"rank","target":{"rank":"皆传"}})",
            "稳步飞升 · 大段目标 · 皆传" },
        { R"({"button":"6","track":{"title":"自由"},"target":{"text":"全连","single":"287.5"}})",
            "6B · 自由 · 全连 · 单曲DJP 287.50" },
    };
    for (const auto& [round, line] : cases) {
        EXPECT_EQ(goalText(parse(round)), line) << round;
    }
}

TEST(EventJson, OneNumberReaderTakesFiniteNumbersOnly)
{
    const core::json::Value object = parse(R"({"a":"12","b":" 12.5 ","c":"NaN","d":"Infinity","f":"1e400",)"
                                           R"("g":"12\u3000","h":true,"i":null,"j":[1],"k":"-0.5","l":"abc"})");
    // Numeric texts may have ASCII spaces around them but no U+3000. Booleans, null and arrays are
    // not converted, and 1e400 is refused because it overflows to infinity.
    const std::vector<std::pair<std::string, std::optional<double>>> cases { { "a", 12.0 }, { "b", 12.5 },
        { "c", std::nullopt }, { "d", std::nullopt }, { "f", std::nullopt }, { "g", std::nullopt },
        { "h", std::nullopt }, { "i", std::nullopt }, { "j", std::nullopt }, { "k", -0.5 }, { "l", std::nullopt },
        { "missing", std::nullopt } };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(jsonNumber(&object, key), value) << key;
    }
}

TEST(EventJson, TextsObjectsAndBooleansAreTotal)
{
    const core::json::Value object
        = parse(R"({"n":1.50,"z":null,"a":[1,{},"x",{"a":1}],"o":{"a":1},"t":"TRUE","one":1,"f":"false"})");
    // The literal's spelling survives, so 1.50 does not become 1.5; null and arrays read as empty
    // text.
    EXPECT_EQ(jsonText(object, "n"), "1.50");
    EXPECT_EQ(jsonText(object, "z"), "");
    EXPECT_EQ(jsonText(object, "a"), "");
    // Of the four elements only the two objects are kept, and a member that is itself an object is
    // not taken for a list of one.
    EXPECT_EQ(objectsIn(&object, "a").size(), 2u);
    EXPECT_TRUE(objectsIn(&object, "o").empty());
    // Texts are read regardless of case, but the number 1 is not taken for true.
    EXPECT_EQ(jsonBoolean(&object, "t"), true);
    EXPECT_EQ(jsonBoolean(&object, "one"), std::nullopt);
    EXPECT_EQ(jsonBoolean(&object, "f"), false);
    EXPECT_EQ(jsonObject(&object, "a"), nullptr);
    EXPECT_NE(jsonObject(&object, "o"), nullptr);
}

TEST(EventTexts, PhaseFollowsStateWordsThenTheServiceClock)
{
    struct Case {
        const char* event;
        std::int64_t service;
        std::int64_t now;
        const char* label;
        EventTone tone;
    };
    // A service time of 0 means that the clock is unknown: the dates are then ignored, though a
    // phase word still counts. State and phase words win over dates, so an archived event that
    // starts at 500 has ended already at 100. Each boundary belongs to the later phase: with dates
    // 100, 200 and 300, the time 100 is running, 200 is settlement and 300 is over.
    const std::vector<Case> cases {
        { R"({"state":"published","submit_ends":200,"review_ends":300})", 0, 100, "未开放提交", EventTone::Muted },
        { R"({"state":"published","phase":"settlement"})", 0, 100, "结算中", EventTone::Warn },
        { R"({"state":"archived","starts":500,"submit_ends":900})", 100, 100, "已结束", EventTone::Muted },
        { R"({"state":"published","phase":"withdrawn"})", 100, 100, "已撤回", EventTone::Bad },
        { R"({"state":"published","starts":150,"submit_ends":200,"review_ends":300})", 100, 100, "未开始",
            EventTone::Accent },
        { R"({"state":"published","starts":100,"submit_ends":200,"review_ends":300})", 100, 100, "进行中",
            EventTone::Good },
        { R"({"state":"published","starts":100,"submit_ends":200,"review_ends":300})", 100, 200, "结算中",
            EventTone::Warn },
        { R"({"state":"published","starts":100,"submit_ends":200,"review_ends":300})", 100, 300, "已结束",
            EventTone::Muted },
    };
    for (const Case& c : cases) {
        const auto [label, tone] = eventPhase(parse(c.event), c.service, c.now);
        EXPECT_EQ(label, c.label) << c.event << " at " << c.now;
        EXPECT_EQ(tone, c.tone) << c.event;
    }
}

TEST(EventTexts, RuleSentencesAndTracks)
{
    EXPECT_EQ(eventRuleText(nullptr), "管理员确认本轮达成后，可以继续设置下一轮目标。");
    // "false" as text counts as a real false, and a missing allow_next means that no further item
    // may be chosen.
    const core::json::Value single = parse(R"({"legacy":"false"})");
    EXPECT_EQ(eventRuleText(&single), "本活动只能选择一个项目，完成后不能改选其他项目。");
    const core::json::Value next = parse(R"({"legacy":false,"allow_next":true})");
    EXPECT_EQ(eventRuleText(&next), "管理员确认本项完成后，可参加其他未完成项目；同时只能进行一项。");

    // Without a tracks object there are four built-in kinds, two of which share the form "total";
    // a form therefore does not identify a track.
    const std::vector<EventTrack> kinds = eventTracks(nullptr);
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0].form, "rank");
    EXPECT_EQ(kinds[1].form, "total");
    EXPECT_EQ(kinds[2].form, "single");
    EXPECT_EQ(kinds[3].form, "total");
    EXPECT_TRUE(kinds[3].enabled);
    // The bare 3 is skipped, and a track has to say that it is enabled: one without the member is
    // off.
    const core::json::Value tracks = parse(R"({"items":[{"id":"a","enabled":"True"},{"id":"b"},3]})");
    const std::vector<EventTrack> read = eventTracks(&tracks);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0].enabled);
    EXPECT_FALSE(read[1].enabled);
    EXPECT_EQ(read[1].toString(), "EventTrack(id=b, title=, description=, form=, enabled=false)");
}

TEST(EventTexts, TonesOfSubmissionsAndOperations)
{
    EXPECT_EQ(submissionTone("approved"), EventTone::Good);
    // Status words are matched with their case, so this one falls through to the muted tone.
    EXPECT_EQ(submissionTone("Approved"), EventTone::Muted);
    EXPECT_EQ(submissionTone("uploading"), EventTone::Warn);
    EXPECT_EQ(submissionTone("pending"), EventTone::Accent);
    EXPECT_EQ(operationState("done").first, "已到账");
    // An unknown operation state is shown as waiting for confirmation, with a warning tone, and
    // not as done.
    EXPECT_EQ(operationState("other"), std::make_pair(std::string("待确认"), EventTone::Warn));
    EXPECT_EQ(pointKindLabel("Draw"), "获得积分");
    EXPECT_EQ(pointKindLabel("deduct"), "管理员扣分");
}

} // namespace
} // namespace account::events
