#include "DemoCommunity.h"

#include "DemoServices.h"

#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/FakeAccountService.h"
#include "support/Reply.h"

#include <algorithm>
#include <optional>
#include <string>

namespace demo {

namespace {

using testing_support::FakeAccountService;
using testing_support::jsonReply;
using testing_support::RecordedRequest;

constexpr std::size_t kAliasedSongs = 12;

// The text of member `name` of the request's object body; none when it has none.
std::optional<std::string> member(const RecordedRequest& request, const char* name)
{
    try {
        const core::json::Value body = core::json::parse(request.body);
        const core::json::Value* found = body.isObject() ? body.find(name) : nullptr;
        if (const auto text = found != nullptr ? core::json::primitiveContent(*found) : std::nullopt) {
            return std::string(*text);
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// Two aliases for each of the catalog's first songs: "演示别名<n>" and "demo<n>".
FakeAccountService::AliasDictionary dictionary(std::string& described)
{
    FakeAccountService::AliasDictionary served;
    served.revision = 7;
    served.instructions = "请填写玩家之间常用的叫法；审核通过后会进入公共搜索词库。";
    const auto& songs = testing_support::DjmaxFixture::shared().catalog.songs;
    for (std::size_t at = 0; at < std::min(kAliasedSongs, songs.size()); ++at) {
        const std::string n = std::to_string(at + 1);
        served.items.emplace_back(songs[at].title, "演示别名" + n);
        served.items.emplace_back(songs[at].title, "demo" + n);
        if (at < 2) {
            described += (described.empty() ? "" : ", ") + songs[at].name + " (" + std::to_string(songs[at].title)
                + "): 演示别名" + n + " / demo" + n;
        }
    }
    return served;
}

} // namespace

void serveDemoCommunity(FakeAccountService& service, DemoServices& services, const std::string& accountId)
{
    std::string described;
    service.serveCommunity(dictionary(described));
    service.setNickname(accountId, "演示玩家");

    // Another device renames the demo profile: the app meets a nickname that differs from its own.
    service.server().on("POST", "/demo/nickname", [&service, &services, accountId](const RecordedRequest& request) {
        const std::optional<std::string> nickname = member(request, "nickname");
        if (!nickname) {
            return jsonReply(400, R"({"detail":"请求无效"})");
        }
        service.setNickname(accountId, *nickname);
        const auto [name, revision] = service.profileOf(accountId);
        services.tell("profile: another device named the account " + name + " at revision " + std::to_string(revision));
        return jsonReply(200, core::json::Value::string(name).toText());
    });
    // A reviewer judges one request: {"id", "state", optional "accepted" and "note"}.
    service.server().on("POST", "/demo/review", [&service, &services](const RecordedRequest& request) {
        const std::optional<std::string> id = member(request, "id");
        const std::optional<std::string> state = member(request, "state");
        if (!id || !state) {
            return jsonReply(400, R"({"detail":"请求无效"})");
        }
        service.reviewAliasRequest(
            *id, *state, member(request, "accepted").value_or(""), member(request, "note").value_or(""));
        services.tell("alias request " + *id + " is now " + *state);
        return jsonReply(200, "{}");
    });
    // One route fails with a status from now on ({"method", "path", "status"}), or works again
    // when the status is 0.
    service.server().on("POST", "/demo/fault", [&service, &services](const RecordedRequest& request) {
        const std::optional<std::string> method = member(request, "method");
        const std::optional<std::string> path = member(request, "path");
        const std::optional<std::int64_t> status = core::json::parseInteger(member(request, "status").value_or("0"));
        if (!method || !path || !status) {
            return jsonReply(400, R"({"detail":"请求无效"})");
        }
        std::optional<FakeAccountService::Fault> fault;
        if (*status != 0) {
            fault = FakeAccountService::Fault { static_cast<int>(*status) };
        }
        service.setFault(*method, *path, fault);
        services.tell(*method + " " + *path + (fault ? " fails with " + std::to_string(*status) : " works again"));
        return jsonReply(200, "{}");
    });
    services.note("account: the alias dictionary names " + described
        + " and ten more songs; the demo account has the nickname 演示玩家 and its inbox's unread count");
    services.note("account: another device renames the profile with curl --cacert \"$SCORVANE_EXTRA_CA_FILE\" -d "
                  "'{\"nickname\":\"新昵称\"}' \"$SCORVANE_ACCOUNT_ORIGIN/demo/nickname\"; a reviewer judges a request "
                  "with -d '{\"id\":\"…\",\"state\":\"approved\"}' .../demo/review; a route fails with -d "
                  "'{\"method\":\"GET\",\"path\":\"/v1/me/inbox/unread\",\"status\":503}' .../demo/fault (status 0 "
                  "ends it)");
}

} // namespace demo
