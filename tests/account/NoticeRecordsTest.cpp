/*
 * Checks the notice and bootstrap records in two stages: decoding raises JsonError for a wrong
 * shape, and checked() raises InvalidArgument for values outside their bounds. The rule tests are
 * tables, where a row changes one valid record and states whether it still passes, with rows
 * placed on either side of a limit. The remaining tests fix the exact text of the cache document
 * and the arithmetic that estimates service time from a stored snapshot.
 */
#include "account/ForcePolicy.h"
#include "account/ServiceBootstrap.h"
#include "account/StoredNotices.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace account {
namespace {

// 36 characters in lower case; the notice rules refuse 35, 37 and upper-case letters.
const std::string kId = "0e0e0e0e-0000-4000-8000-000000000001";

// Decodes without calling checked(), so a test can tell a shape error from a broken rule.
ServiceBootstrap bootstrapOf(const std::string& json)
{
    return core::json::decode(json, decodeServiceBootstrap);
}

// Sets the three fields a notice cannot do without and leaves the others at defaults that pass
// checked(). Table rows start from it, so a refusal comes from the row's own change.
ServiceNotice validNotice()
{
    ServiceNotice notice;
    notice.id = kId;
    notice.title = "维护公告";
    notice.body = "今晚维护。";
    return notice;
}

TEST(NoticeRecords, APolicyObjectIsRequiredButItsKeysAreNot)
{
    // Leaving policy out and giving it as null are both refused; the empty object below is enough,
    // and the unknown key x is ignored.
    EXPECT_THROW(static_cast<void>(bootstrapOf(R"({"schema":1,"server_time":5,"notices":[]})")), core::json::JsonError);
    EXPECT_THROW(static_cast<void>(bootstrapOf(R"({"schema":1,"server_time":5,"notices":[],"policy":null})")),
        core::json::JsonError);
    const ServiceBootstrap bootstrap = bootstrapOf(R"({"schema":1,"server_time":5,"notices":[],"policy":{},"x":[]})");
    EXPECT_EQ(bootstrap.policy, ServicePolicy {});
    EXPECT_EQ(bootstrap.policy.source, "ZOZ");
    EXPECT_NO_THROW(bootstrap.checked());
}

TEST(NoticeRecords, NoticesTakeTheirDefaultsButRefuseNull)
{
    // Only id, title and body are given, the keys without a default.
    const auto notice
        = core::json::decode(R"({"id":")" + kId + R"(","title":"t","body":"b","unknown":1})", decodeServiceNotice);
    EXPECT_TRUE(notice.popup);
    EXPECT_EQ(notice.audience, "all");
    EXPECT_EQ(notice.max_code, 2100000000);
    EXPECT_EQ(notice.summary, "");
    // A default stands in for a missing key, not for a null one: summary may be left out but not
    // be null.
    EXPECT_THROW(static_cast<void>(core::json::decode(
                     R"({"id":")" + kId + R"(","title":"t","body":"b","summary":null})", decodeServiceNotice)),
        core::json::JsonError);
    EXPECT_THROW(static_cast<void>(core::json::decode(R"({"id":")" + kId + R"(","title":"t"})", decodeServiceNotice)),
        core::json::JsonError);
}

TEST(NoticeRecords, BootstrapRulesHoldAtTheirBounds)
{
    using Change = std::function<void(ServiceBootstrap&)>;
    // A row holds a label, a change and whether the result is valid. Ten copies of one notice
    // pass, so repeated ids are not refused. The recommend rows differ only in target_code, whose
    // default of 0 does not count as a target. The last row shows that checking a bootstrap checks
    // its notices as well.
    const std::vector<std::tuple<std::string, Change, bool>> cases {
        { "schema 2", [](auto& b) { b.schema = 2; }, false },
        { "server time 0", [](auto& b) { b.server_time = 0; }, false },
        { "10 notices", [](auto& b) { b.notices.assign(10, validNotice()); }, true },
        { "11 notices", [](auto& b) { b.notices.assign(11, validNotice()); }, false },
        { "mode FORCE", [](auto& b) { b.policy.mode = "FORCE"; }, false },
        { "negative revision", [](auto& b) { b.policy.revision = -1; }, false },
        { "minimum 0", [](auto& b) { b.policy.minimum_code = 0; }, false },
        { "minimum at most", [](auto& b) { b.policy.minimum_code = 2100000000; }, true },
        { "minimum too high", [](auto& b) { b.policy.minimum_code = 2100000001; }, false },
        { "source github", [](auto& b) { b.policy.source = "github"; }, false },
        { "source GitHub", [](auto& b) { b.policy.source = "GitHub"; }, true },
        { "reason 500", [](auto& b) { b.policy.reason = std::string(500, 'r'); }, true },
        { "reason 501", [](auto& b) { b.policy.reason = std::string(501, 'r'); }, false },
        { "recommend without target", [](auto& b) { b.policy.mode = "recommend"; }, false },
        { "recommend with target", [](auto& b) { b.policy.mode = "recommend", b.policy.target_code = 1; }, true },
        { "bad notice", [](auto& b) { b.notices.assign(1, validNotice()), b.notices[0].audience = "DJMAX"; }, false },
    };
    for (const auto& [name, change, valid] : cases) {
        // Schema 1 and server time 5 with no notices and a default policy is valid, and it is
        // built anew for each row so that changes do not add up.
        ServiceBootstrap bootstrap { 1, 5, {}, {} };
        change(bootstrap);
        if (valid) {
            EXPECT_NO_THROW(bootstrap.checked()) << name;
        } else {
            EXPECT_THROW(bootstrap.checked(), core::InvalidArgument) << name;
        }
    }
}

TEST(NoticeRecords, NoticeRulesHoldAtTheirBounds)
{
    using Change = std::function<void(ServiceNotice&)>;
    // Limits are tested in pairs where both sides matter, such as a body of 4000 and one of 4001.
    // The code range fails when max_code is 4 and min_code is 5.
    const std::vector<std::tuple<std::string, Change, bool>> cases {
        { "upper-case id", [](auto& n) { n.id = "0E0E0E0E-0000-4000-8000-000000000001"; }, false },
        { "35-character id", [](auto& n) { n.id.pop_back(); }, false },
        { "37-character id", [](auto& n) { n.id += "0"; }, false },
        { "title 80", [](auto& n) { n.title = std::string(80, 't'); }, true },
        { "title 81", [](auto& n) { n.title = std::string(81, 't'); }, false },
        { "title 40 emoji",
            [](auto& n) {
                // The title limit counts UTF-16 units. This emoji takes two of them, so 40 make 80
                // and pass, although they are 160 bytes in UTF-8.
                n.title.clear();
                for (int i = 0; i < 40; ++i)
                    n.title += "\xF0\x9F\x8E\xB5";
            },
            true },
        { "title 41 emoji",
            [](auto& n) {
                // 41 emoji make 82 units and fail, although they are only 41 code points.
                n.title.clear();
                for (int i = 0; i < 41; ++i)
                    n.title += "\xF0\x9F\x8E\xB5";
            },
            false },
        { "empty title", [](auto& n) { n.title.clear(); }, false },
        { "summary 201", [](auto& n) { n.summary = std::string(201, 's'); }, false },
        { "empty body", [](auto& n) { n.body.clear(); }, false },
        { "body 4000", [](auto& n) { n.body = std::string(4000, 'b'); }, true },
        { "body 4001", [](auto& n) { n.body = std::string(4001, 'b'); }, false },
        { "audience osu", [](auto& n) { n.audience = "osu"; }, true },
        { "min code 0", [](auto& n) { n.min_code = 0; }, false },
        { "max below min", [](auto& n) { n.min_code = 5, n.max_code = 4; }, false },
        { "negative alert", [](auto& n) { n.alert_revision = -1; }, false },
    };
    for (const auto& [name, change, valid] : cases) {
        // A fresh copy per row; the id rows edit the string in place and would otherwise spoil the
        // rows after them.
        ServiceNotice notice = validNotice();
        change(notice);
        if (valid) {
            EXPECT_NO_THROW(notice.checked()) << name;
        } else {
            EXPECT_THROW(notice.checked(), core::InvalidArgument) << name;
        }
    }
}

TEST(NoticeRecords, TheCacheDocumentWritesEveryKeyAndReadsBackEqual)
{
    // The service's time is in seconds, while fetched is in milliseconds.
    StoredNotices stored { ServiceBootstrap { 1, 1700000000, { validNotice() }, {} }, 1700000000123, false,
        std::nullopt };
    const std::string text = core::json::encode(stored, encodeStoredNotices, core::json::WriteMode::WriteDefaults);
    // The whole text is compared, so key order counts too. Absent optionals are written as null,
    // and Chinese text stays as UTF-8 instead of being escaped.
    EXPECT_EQ(text,
        R"({"snapshot":{"schema":1,"server_time":1700000000,"notices":[{"id":")" + kId
            + R"(","title":"维护公告","body":"今晚维护。","summary":"","revision":0,"alert_revision":0,"audience":"all",)"
              R"("min_code":1,"max_code":2100000000,"starts_at":0,"expires_at":0,"pinned":false,"popup":true,"updated":0}],)"
              R"("policy":{"mode":"none","minimum_code":1,"target_code":0,"target_version":"","reason":"","effective_at":0,)"
              R"("revision":0,"updated":0,"source":"ZOZ","announcement_id":null}},"fetched":1700000000123,)"
              R"("confirmedForce":false,"forceNotice":null})");
    EXPECT_EQ(core::json::decode(text, decodeStoredNotices), stored);
}

TEST(NoticeRecords, TheEstimatedServiceTimeSaturates)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // serverTime and estimated are seconds; fetched and wall are milliseconds.
    struct Case {
        std::int64_t serverTime;
        std::int64_t fetched;
        std::int64_t wall;
        std::int64_t estimated;
    };
    // The estimate is the server time plus the whole seconds from fetched to wall, and a wall time
    // before fetched adds nothing. In the first row 4,999 ms count as 4 s, giving 104. From kMin
    // to kMax is 2^64 - 1 ms, more than a signed 64-bit difference can hold, yet the fifth row
    // expects its exact seconds plus 1. Sums beyond kMax stop there.
    const std::vector<Case> cases {
        { 100, 1'000, 5'999, 104 },
        { 100, 1'000, 0, 100 },
        { kMax, 0, 5'000, kMax },
        { kMax - 3, 0, 5'000, kMax },
        { 1, kMin, kMax, 18'446'744'073'709'552 },
        { kMax - 10, kMin, kMax, kMax },
        { 1, kMin, 0, 1 - kMin / 1000 },
    };
    for (const Case& c : cases) {
        StoredNotices document;
        document.snapshot.server_time = c.serverTime;
        document.fetched = c.fetched;
        EXPECT_EQ(estimatedServerTime(document, c.wall), c.estimated) << c.serverTime << " " << c.fetched;
    }
}

} // namespace
} // namespace account
