/*
 * Follows the verification form from the copied command to the POST and the state after it. The
 * event's document names no participant, so the panel starts unverified; a successful answer
 * brings a participant, while a refusal leaves the form as it was. The tests wait for the detail
 * before they type, because the request is built for the selected event.
 */
#include "PanelFixture.h"

namespace account::events::test {
namespace {

TEST_F(PanelFixture, VerificationSendsTheQqInAsciiAndTheCodeUpperCased)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    ASSERT_TRUE(events.state().submissionOpen(true));
    events.copyVerifyCommand();
    // The command ends in the id of the selected event, which the catalogue chose without any
    // further step.
    EXPECT_EQ(copied, std::vector<std::string> { "/活动验证码 ev-a" });
    EXPECT_EQ(events.state().noticeText, "指令已复制，请到指定群发送");
    // Full-width digits 1 to 5. The body below holds "12345", so the conversion has to happen by
    // the time of sending.
    events.setVerifyQq("\uFF11\uFF12\uFF13\uFF14\uFF15");
    events.setVerifyCode(" ab12cd ");
    // The code is trimmed and upper-cased as it is entered, not first on sending.
    EXPECT_EQ(events.state().verifyCode, "AB12CD");
    events.submitVerification();
    ASSERT_TRUE(settled());
    const auto sent = fake.requestsTo("POST", "/v1/me/events/ev-a/verify");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().body, R"({"qq":"12345","code":"AB12CD"})");
    EXPECT_NE(events.state().participant(), nullptr);
    // A used code is cleared, in contrast to a refused one, which stays in the form.
    EXPECT_TRUE(events.state().verifyCode.empty());
    EXPECT_FALSE(events.state().errorText);
}

TEST_F(PanelFixture, RefusedVerificationKeepsTheCodeAndShowsTheServiceText)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    events.setVerifyQq("10001");
    events.setVerifyCode("zzzzzz");
    events.submitVerification();
    // The second call comes before the loop has run, while the first is still unanswered, and must
    // not lead to another POST.
    events.submitVerification();
    ASSERT_TRUE(settled());
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/verify"), 1u);
    EXPECT_EQ(events.state().errorText, "验证码错误或已过期，请重新获取");
    // The code stays, already upper-cased, so that it can be corrected instead of typed anew.
    EXPECT_EQ(events.state().verifyCode, "ZZZZZZ");
    EXPECT_EQ(events.state().participant(), nullptr);
}

TEST_F(PanelFixture, WithoutTheRightToTakePartNothingButGetsGoOut)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    // Signed in, but without the right to take part. The detail still loads, and only the
    // submission is stopped.
    EventsPanel& events = open(true, false);
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    events.setVerifyQq("10001");
    events.setVerifyCode("AB12CD");
    events.submitVerification();
    ASSERT_TRUE(settled());
    // The refusal comes from the panel itself: the message is set although the service was never
    // asked.
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/verify"), 0u);
    EXPECT_EQ(events.state().errorText, "当前账号未开放活动参与");
}

} // namespace
} // namespace account::events::test
