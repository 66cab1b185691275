#include "DemoCommunity.h"
#include "DemoEventUploads.h"
#include "DemoNotices.h"
#include "DemoServices.h"

#include "account/Credential.h"
#include "account/gamebackup/BackupObject.h"

#include "core/CurrentTime.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "djmax/data/DjmaxBackupDocument.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/FakeAccountService.h"

#include <map>
#include <memory>

namespace demo {

namespace {

constexpr const char* kEmail = "demo@scorvane.test";
constexpr const char* kLimitedEmail = "limited@scorvane.test";
constexpr const char16_t* kPassword = u"scorvane-demo";
constexpr const char* kCode = "246810";
constexpr const char* kAccountId = "d3300000-0000-4000-8000-00000000d330";
constexpr const char* kLimitedId = "d3300000-0000-4000-8000-00000000d331";

// The service turns the DJMAX module off for this account only.
constexpr const char* kWithoutDjmax
    = R"({"game.djmax":false,"game.osu":true,"events.participate":true,)"
      R"("cloud.backup":true,"community.use":true,"community.post":true,"lobby.use":true})";

/// A check the visitor passes with one click, as the real page does once its challenge is solved.
std::string humanPage()
{
    return "<!doctype html><html lang=\"zh\"><head><meta charset=\"utf-8\"><style>"
           "body{margin:0;height:100vh;display:flex;align-items:center;justify-content:center;"
           "font:15px sans-serif;background:#f4f5f7;color:#222}"
           ".check{display:flex;gap:14px;align-items:center;padding:14px 18px;border:1px solid #cdd2da;"
           "border-radius:6px;background:#fff}button{font:inherit;padding:8px 16px}"
           "</style></head><body><div class=\"check\"><button id=\"pass\">我不是机器人</button>"
           "<span>演示人机验证</span></div><script>"
           "document.getElementById('pass').onclick=function(){this.disabled=true;this.textContent='已验证';"
           "window.qzHuman.complete('"
        + testing_support::FakeAccountService::humanToken() + "');};</script></body></html>";
}

// The QQ number the demo account's cloud holds at first.
constexpr const char* kCloudQq = "10001";
constexpr std::int64_t kDayMillis = 86'400'000;
constexpr int kHistoryDays = 4;

testing_support::FakeAccountService::CloudObject cloudObject(const djmax::DjmaxBackupDocument& document)
{
    return { account::gamebackup::encodeBackup(document), document.kind, document.button, document.queriedAt };
}

/// `snapshot` as it stood `days` days earlier: every score a little lower.
djmax::Snapshot daysBefore(const djmax::Snapshot& snapshot, int days)
{
    djmax::Snapshot earlier = snapshot;
    earlier.queriedAt -= days * kDayMillis;
    for (djmax::Record& record : earlier.scores.records) {
        record.score = std::max(0.0, record.score - 0.4 * days);
    }
    if (earlier.djClass) {
        earlier.djClass->djPowerConversion = std::max(0.0, earlier.djClass->djPowerConversion - 12.5 * days);
    }
    return earlier;
}

/// What another device of the demo account backed up: the fixture player's snapshot of each key
/// mode and five days of history up to it, so a fresh data space has growth to show.
testing_support::FakeAccountService::CloudBackups cloudBackups(DemoServices& services)
{
    std::map<std::int64_t, std::vector<testing_support::FakeAccountService::CloudObject>> players;
    for (const djmax::Snapshot& snapshot : testing_support::DjmaxFixture::shared().snapshots) {
        auto& objects = players[snapshot.scores.userNo];
        objects.push_back(cloudObject(djmax::DjmaxBackupDocument::fromSnapshot(snapshot)));
        for (int days = kHistoryDays; days >= 0; --days) {
            objects.push_back(cloudObject(
                djmax::DjmaxBackupDocument::fromHistory(djmax::Snapshot::toCurveSnapshot(daysBefore(snapshot, days)))));
        }
    }
    testing_support::FakeAccountService::CloudBackups backups;
    backups.qq = kCloudQq;
    backups.qqRevision = 1;
    backups.players.assign(players.begin(), players.end());
    backups.pageSize = 8;
    backups.log = [&services](const std::string& line) { services.tell(line); };
    return backups;
}

/// "POST /demo/backup-qq" with {"qq": "…"} plays another device of the demo account saving its QQ
/// number, so the app meets a number that differs from its own.
void serveQqChange(testing_support::FakeAccountService& service, DemoServices& services)
{
    service.server().on(
        "POST", "/demo/backup-qq", [&service, &services](const testing_support::RecordedRequest& request) {
            std::string qq;
            try {
                const core::json::Value body = core::json::parse(request.body);
                const core::json::Value* member = body.isObject() ? body.find("qq") : nullptr;
                if (const auto text = member != nullptr ? core::json::primitiveContent(*member) : std::nullopt) {
                    qq = std::string(*text);
                }
            } catch (const std::exception&) {
                return testing_support::jsonReply(400, R"({"detail":"请求无效"})");
            }
            service.setCloudQq(qq);
            const auto [saved, revision] = service.cloudQq();
            services.tell("backup: another device saved QQ " + saved + " at revision " + std::to_string(revision));
            return testing_support::jsonReply(
                200, R"({"qq":")" + saved + R"(","qq_revision":)" + std::to_string(revision) + "}");
        });
}

} // namespace

void registerAccountService(DemoServices& services)
{
    auto& service = services.keep(std::make_unique<testing_support::FakeAccountService>());
    services.setAccount(service);
    const std::string credential = account::deriveCredential(kPassword);
    service.addAccount({ kAccountId, kEmail, credential });
    service.addAccount({ kLimitedId, kLimitedEmail, credential, kWithoutDjmax });
    const DemoNotices notices = demoNotices(services.options().forceUpdate, core::currentTimeMillis() / 1000);
    service.publish(notices.bootstrap, notices.notices);
    service.serveSignInFlows(
        { kCode, humanPage(), [&services](const testing_support::FakeAccountService::MailedCode& mail) {
             services.tell("mail to " + mail.email + " (" + mail.purpose + "): code " + mail.code);
         } });
    service.serveBackups(cloudBackups(services));
    serveQqChange(service, services);
    serveDemoInbox(service, services);
    serveDemoLobby(service, services, kAccountId);
    serveDemoCommunitySite(service, services);
    serveDemoEvents(service, services, kEmail);
    serveDemoCommunity(service, services, kAccountId);
    serveDemoEventUploads(service, services, kAccountId);
    services.note(std::string("account: sign in as ") + kEmail + " or " + kLimitedEmail
        + " (no DJMAX module) with the password scorvane-demo; every e-mail code is " + kCode
        + " and is printed here when mailed");
    services.note(std::string("account: the cloud backup holds QQ ") + kCloudQq
        + " and five days of history of the archive's player; another device's QQ number goes in with "
          "curl --cacert \"$SCORVANE_EXTRA_CA_FILE\" -d '{\"qq\":\"10002\"}' "
          "\"$SCORVANE_ACCOUNT_ORIGIN/demo/backup-qq\"");
    if (services.options().forceUpdate) {
        services.note("account: the update policy forces an update on every version");
    }
    services.set("SCORVANE_ACCOUNT_ORIGIN", service.origin());
}

} // namespace demo
