#include "DemoJson.h"
#include "DemoServices.h"

#include "core/CurrentTime.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/FakeAccountService.h"
#include "support/Reply.h"

#include <string>

namespace demo {

namespace {

constexpr std::int64_t kEventDay = 86'400;
constexpr const char* kOpenEvent = "demo-open";
constexpr const char* kSoonEvent = "demo-soon";
constexpr const char* kPastEvent = "demo-past";
constexpr const char* kBotCode = "AB12CD";

std::string eventNumber(std::int64_t value)
{
    return std::to_string(value);
}

std::string openEventJson(std::int64_t now)
{
    return R"({"id":"demo-open","title":"春季 DJ POWER 挑战赛","type":"d2_djpower_v1","state":"published",)"
           R"("phase":"open","starts":)"
        + eventNumber(now - 3 * kEventDay) + R"(,"submit_ends":)" + eventNumber(now + 5 * kEventDay)
        + R"(,"review_ends":)" + eventNumber(now + 8 * kEventDay)
        + R"(,"rules":"1. 活动期间以 Bot 审核的成绩照片为准。\n2. 每人只能选择一个 DJMAX 键位。\n3. 积分由管理员审核后发放。",)"
          R"("tracks":{"version":2,"legacy":false,"allow_next":true,"items":[)"
          R"({"id":"score","title":"登峰造极 · 总DJP目标","description":"设定一个总 DJ POWER 目标，活动期内达成即可。",)"
          R"("form":"total","enabled":true},)"
          R"({"id":"rank","title":"稳步飞升 · 大段目标","description":"","form":"rank","enabled":true},)"
          R"({"id":"free","title":"自由挑战","description":"写下你想完成的挑战，由管理员审核。","form":"text","enabled":true}]}})";
}

std::string soonEventJson(std::int64_t now)
{
    return R"({"id":"demo-soon","title":"夏日 4B 练习周","type":"d2_djpower_v1","state":"published","starts":)"
        + eventNumber(now + 2 * kEventDay) + R"(,"submit_ends":)" + eventNumber(now + 9 * kEventDay)
        + R"(,"review_ends":)" + eventNumber(now + 12 * kEventDay) + "}";
}

std::string pastEventJson(std::int64_t now, bool signedIn)
{
    return R"({"id":"demo-past","title":"冬季段位赛","type":"d2_djpower_v1","state":"archived","phase":"ended",)"
           R"("participated":)"
        + std::string(signedIn ? "true" : "false") + R"(,"starts":)" + eventNumber(now - 60 * kEventDay)
        + R"(,"submit_ends":)" + eventNumber(now - 40 * kEventDay) + R"(,"review_ends":)"
        + eventNumber(now - 35 * kEventDay) + "}";
}

std::string catalogPageJson(const std::string& items, std::int64_t now)
{
    return R"({"pages":1,"server_now":)" + eventNumber(now) + R"(,"items":[)" + items + "]}";
}

/// "POST /demo/events-participate" with {"allowed": false} (or true) plays the service changing
/// the account's right to take part; the app reads it at its next check of the account's switches.
void serveParticipationSwitch(
    testing_support::FakeAccountService& service, DemoServices& services, const std::string& email)
{
    service.server().on("POST", "/demo/events-participate",
        [&service, &services, email](const testing_support::RecordedRequest& request) {
            const std::optional<std::string> allowed = bodyMember(request, "allowed");
            if (allowed != "true" && allowed != "false") {
                return testing_support::jsonReply(400, R"({"detail":"请求无效"})");
            }
            core::json::Value capabilities
                = core::json::parse(testing_support::FakeAccountService::Account {}.capabilities);
            capabilities.set("events.participate", core::json::Value::boolean(*allowed == "true"));
            service.setCapabilities(email, capabilities.toText());
            services.tell("events: events.participate of " + email + " is now " + *allowed);
            return testing_support::jsonReply(200, capabilities.toText());
        });
}

} // namespace

void serveDemoEvents(testing_support::FakeAccountService& service, DemoServices& services, const std::string& email)
{
    testing_support::FakeAccountService::EventsScript script;
    script.catalog = [](const std::string& period, std::int32_t at, bool signedIn) -> std::optional<std::string> {
        const std::int64_t now = core::currentTimeMillis() / 1000;
        if (at != 0) {
            return std::nullopt;
        }
        if (period == "current") {
            return catalogPageJson(openEventJson(now) + "," + soonEventJson(now), now);
        }
        if (period == "history") {
            return catalogPageJson(signedIn ? pastEventJson(now, true) : std::string(), now);
        }
        return std::nullopt;
    };
    const std::int64_t now = core::currentTimeMillis() / 1000;
    script.documents[kOpenEvent] = R"({"rounds":[],"submissions":[],"has_more":true,"operations":[)"
                                   R"({"state":"done","payload":{"delta":20,"reason":"报名奖励"}},)"
                                   R"({"state":"queued","payload":{"delta":5,"reason":"每日签到"}}]})";
    script.documents[kSoonEvent] = R"({"rounds":[]})";
    script.documents[kPastEvent]
        = R"({"participant":{"qq":"10001","status":"active","button":4,"player":"4242"},)"
          R"("rounds":[{"id":"r-1","number":1,"status":"completed","button":4,"route":"score",)"
          R"("target":{"total":9000}},{"id":"r-2","number":2,"status":"completed","button":4,)"
          R"("route":"rank","target":{"rank":"皆传"}}],"has_more":false})";
    script.history[kOpenEvent]
        = { R"({"rounds":[{"id":"h-1","number":1,"status":"completed","button":4,"route":"score",)"
            R"("target":{"total":8000}}],"has_more":false})" };
    const std::string ledger = R"({"earned":125,"balance":80,"updated":)" + eventNumber(now - 3600)
        + R"(,"complete":true,"final":false,"pages":2,"items":[)"
          R"({"delta":20,"kind":"grant","at":"03-01 20:00","balance":80,"note":"报名奖励"},)"
          R"({"delta":-45,"kind":"draw","at":"02-28 21:30","balance":60,"note":""},)"
          R"({"delta":105,"kind":"grant","at":"02-27 19:10","balance":105,"note":"第 1 轮达成"}]})";
    script.points[std::string(kOpenEvent) + "/points/0"] = { ledger };
    script.points[std::string(kOpenEvent) + "/points/1"]
        = { R"({"earned":125,"balance":80,"pages":2,"items":[{"delta":0,"kind":"deduct","at":"02-20 10:00",)"
            R"("balance":0,"note":"初始"}]})" };
    script.points[std::string(kPastEvent) + "/points/0"]
        = { R"({"earned":300,"balance":40,"final":true,"complete":true,"updated":)" + eventNumber(now - 30 * kEventDay)
              + R"(,"items":[]})" };
    script.verifyCode = kBotCode;
    // The first round locked here is DEMO_EVENT_ROUND, the one the reviewed submission belongs to.
    script.roundPrefix = "demo-round-";
    script.log = [&services](const std::string& line) { services.tell(line); };
    service.serveEvents(std::move(script));
    services.note(std::string("account: the events catalogue holds an open event and one to come, and a past "
                              "one in the demo account's history; the group bot's code for any QQ number is ")
        + kBotCode);
    serveParticipationSwitch(service, services, email);
    services.note(
        "events: the demo account loses the right to take part with curl --cacert \"$SCORVANE_EXTRA_CA_FILE\" "
        "-d '{\"allowed\":false}' \"$SCORVANE_ACCOUNT_ORIGIN/demo/events-participate\" (true gives it back)");
}

} // namespace demo
