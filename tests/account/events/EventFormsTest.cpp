/*
 * Checks the request bodies, summary texts and trimmed inputs of the event forms. Bodies are
 * compared as exact text, so the order of members and the spelling of numbers count as well.
 * roundBody joins the goal input, the optional tracks object and the references stored by key
 * mode, and throws an AccountError when a goal or accuracy is not a usable number. The input
 * helpers clean text while it is typed, and qqToSend converts it for sending.
 */
#include "account/events/EventForms.h"
#include "account/AccountError.h"

#include "core/json/Parser.h"
#include "core/text/Utf16.h"

#include <gtest/gtest.h>

namespace account::events {
namespace {

using core::json::parse;

// References differ in their button alone, so a body shows which of them was chosen.
EventReference referenceOf(std::int32_t button)
{
    EventReference reference;
    reference.button = button;
    reference.player = "4242";
    reference.nickname = "Demo";
    reference.total = 9500;
    reference.rank = "BEGINNER";
    // Goes out under the name n1, after the rank.
    reference.new_ = 287.5;
    reference.queriedAt = 1'700'000'000'000;
    return reference;
}

// Starts with key mode 5 and no accuracy; tests change just the members they are about.
GoalInput inputOf(std::string form, std::string target)
{
    return GoalInput { "req-1", 5, EventTrack { "t", "赛道", "", std::move(form), true }, std::move(target), "",
        "备注" };
}

TEST(EventForms, ReferencePayloadKeepsItsOrderAndLeavesOutAbsentMembers)
{
    EXPECT_EQ(referencePayload(referenceOf(6)).toText(),
        R"({"source":"app-unverified","player":"4242","nickname":"Demo","button":6,"queriedAt":1700000000000,)"
        R"("total":9500.0,"rank":"BEGINNER","n1":287.5})");
    // Texts and integers without a value still go out, as "" or 0, whereas total and n1 are left
    // out altogether.
    EventReference bare;
    EXPECT_EQ(referencePayload(bare).toText(),
        R"({"source":"app-unverified","player":"","nickname":"","button":0,"queriedAt":0,"rank":""})");
}

TEST(EventForms, RoundBodyTakesTheReferenceOfItsKeyMode)
{
    // Key mode 5 has no entry, so the first body carries the source "no-public-data" and does not
    // borrow a neighbour's reference; key mode 4 then finds its own.
    const std::map<std::int32_t, EventReference> references { { 4, referenceOf(4) }, { 6, referenceOf(6) } };
    const core::json::Value body = roundBody(inputOf("total", "9500"), nullptr, references);
    EXPECT_EQ(body.toText(),
        R"({"id":"req-1","button":5,"route":"t","target":{"notes":"备注","total":9500.0},)"
        R"("reference":{"source":"no-public-data"}})");
    GoalInput four = inputOf("total", "9500");
    four.button = 4;
    EXPECT_EQ(
        roundBody(four, nullptr, references).find("reference")->toText(), referencePayload(referenceOf(4)).toText());
}

TEST(EventForms, ConfigRevisionOnlyForANumericVersion)
{
    // The version is cut, not rounded: 3.9 gives 3. A numeric text is accepted too, while "v2" or
    // a missing version leaves config_revision out of the body.
    const std::vector<std::pair<std::string, std::string>> cases { { R"({"version":3.9})", "3" },
        { R"({"version":"4"})", "4" }, { R"({"version":"v2"})", "" }, { "{}", "" } };
    for (const auto& [tracks, revision] : cases) {
        const core::json::Value object = parse(tracks);
        const core::json::Value body = roundBody(inputOf("total", "1"), &object, {});
        const core::json::Value* member = body.find("config_revision");
        EXPECT_EQ(member != nullptr ? std::string(member->literal()) : std::string(), revision) << tracks;
    }
}

TEST(EventForms, TextTrackTrimsEveryWhiteSpaceAndSendsNoKeyMode)
{
    // U+3000 is the ideographic space, which trimming for ASCII alone would leave in place.
    GoalInput input = inputOf("text", "\u3000 全曲 AP \u3000");
    // A reference for 8 exists, yet a text goal must send button 0 and an empty reference.
    input.button = 8;
    const core::json::Value body = roundBody(input, nullptr, { { 8, referenceOf(8) } });
    EXPECT_EQ(body.toText(),
        R"({"id":"req-1","button":0,"route":"t","target":{"notes":"备注","text":"全曲 AP"},"reference":{}})");
    // The summary shows the goal as typed, spaces included; only the body is trimmed.
    EXPECT_EQ(lockSummaryText(input, nullptr),
        "赛道\n目标：\u3000 全曲 AP \u3000\n管理员确认本轮达成后，可以继续设置下一轮目标。");
}

TEST(EventForms, GoalsAreFiniteNumbersOrTheirMessage)
{
    struct Case {
        std::string form;
        std::string target;
        std::string accuracy;
        std::string message;
    };
    // A value must be a single finite number as a whole: "12.5 13" has a rest, 1e400 overflows a
    // double, and U+3000 is refused here although text goals trim it. An unknown form is treated
    // as a total. For a rank the target is free text, so its accuracy is what fails.
    const std::vector<Case> cases {
        { "single", "NaN", "", "请填写有效单曲DJP" },
        { "single", "12.5 13", "", "请填写有效单曲DJP" },
        { "single", "12.5\u3000", "", "请填写有效单曲DJP" },
        { "total", "Infinity", "", "请填写有效总DJP" },
        { "total", "1e400", "", "请填写有效总DJP" },
        { "other", "", "", "请填写有效总DJP" },
        { "single", "12.5", "abc", "请填写有效准度" },
        { "single", "12.5", "NaN", "请填写有效准度" },
        { "rank", "皆传", "1e400", "请填写有效准度" },
    };
    for (const Case& c : cases) {
        GoalInput input = inputOf(c.form, c.target);
        input.accuracy = c.accuracy;
        try {
            (void)roundBody(input, nullptr, {});
            ADD_FAILURE() << c.form << " " << c.target << " passed";
        } catch (const AccountError& error) {
            EXPECT_EQ(error.message(), c.message) << c.form << " " << c.target;
            // Status 0 marks an error raised while building the body, before any answer exists.
            EXPECT_EQ(error.status(), 0);
        }
    }
    // ASCII spaces around a number are tolerated, and an accuracy of white space alone counts as
    // absent, not as invalid.
    const GoalInput spaced { "req-1", 5, EventTrack { "t", "赛道", "", "single", true }, " 12.5 ", "\t", "备注" };
    EXPECT_EQ(roundBody(spaced, nullptr, {}).find("target")->toText(), R"({"notes":"备注","single":12.5})");
}

TEST(EventForms, VerificationInputs)
{
    // Typing drops everything but digits, keeps full-width ones and stops at eleven. Only qqToSend
    // turns them into ASCII, and it keeps a leading zero because the number stays text.
    EXPECT_EQ(qqInput("12a34 5\uFF16"), "12345\uFF16");
    EXPECT_EQ(qqInput("123456789012345"), "12345678901");
    EXPECT_EQ(qqToSend("\uFF11\uFF12\uFF13\uFF14\uFF15"), "12345");
    EXPECT_EQ(qqToSend("0123"), "0123");
    EXPECT_EQ(codeInput(" ab12cd "), "AB12CD");
    EXPECT_EQ(verifyCommand("ev-1"), "/活动验证码 ev-1");
}

TEST(EventForms, CutsNeverSplitASurrogatePair)
{
    // One character that takes two UTF-16 units, the unit in which the limits count.
    const std::string pair = "\U0001F600";
    const std::vector<std::pair<std::size_t, std::string>> limits { { 16, "code" }, { 120, "target" },
        { 1000, "text target" }, { 8, "accuracy" }, { 1000, "notes" } };
    for (const auto& [limit, field] : limits) {
        // One unit short of the limit, then a pair that would straddle it.
        std::string ones;
        // For a limit of 16 these are 15 ones. The pair would fill units 16 and 17, so the cut
        // must fall back to 15 and not keep half of it.
        ones.append(limit - 1, '1');
        const std::string cut
            = field == "code" ? codeInput(ones + pair + "tail") : cutInput(ones + pair + "tail", limit);
        EXPECT_EQ(cut, ones) << field;
        // With 16 again: 14 ones and the pair fill the limit exactly, so just the x goes.
        const std::string fits = ones.substr(1) + pair + "x";
        EXPECT_EQ(core::text::utf16Length(cutInput(fits, limit)), limit) << field;
    }
    EXPECT_EQ(targetLimit("text"), 1000u);
    EXPECT_EQ(targetLimit("rank"), 120u);
}

} // namespace
} // namespace account::events
