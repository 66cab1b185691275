#include "DemoServices.h"

#include "core/CurrentTime.h"
#include "support/FakeAccountService.h"
#include "support/FakeCommunitySite.h"

#include <string>

namespace demo {

namespace {

using Room = testing_support::FakeAccountService::LobbyRoom;

Room room(std::string id, std::string title, std::string game, std::string mode, std::string gameRoom,
    std::int64_t expires, std::vector<std::pair<std::string, std::string>> members)
{
    Room made;
    made.id = std::move(id);
    made.title = std::move(title);
    made.game = game;
    made.mode = std::move(mode);
    made.server = game == "djmax" ? "steam" : "official";
    made.client = game == "djmax" ? "respect-v" : "stable";
    made.gameRoom = std::move(gameRoom);
    made.capacity = game == "djmax" ? 4 : 8;
    made.expires = expires;
    made.members = std::move(members);
    return made;
}

} // namespace

void serveDemoLobby(testing_support::FakeAccountService& service, DemoServices& services, const std::string& accountId)
{
    const std::int64_t now = core::currentTimeMillis() / 1000;
    testing_support::FakeAccountService::LobbyScript script;
    script.pageSize = 4;
    script.nicknames[accountId] = "演示玩家";
    script.rooms.push_back(room("demo-r1", "周末 8B 练习", "djmax", "8B", "DJMAX-1024", now + 5400,
        { { "lobby-h1", "阿澈" }, { "lobby-m1", "小林" } }));
    Room open = room("demo-r2", "新手 4B 一起打", "djmax", "4B", "新手房 77", now + 3000, { { "lobby-h2", "Mika" } });
    open.password = "7788";
    open.note = "欢迎新手，慢慢来。";
    script.rooms.push_back(open);
    script.rooms.push_back(room("demo-r3", "mania 7K 上分", "osu", "mania", "osu-mp-5521", now + 6600,
        { { "lobby-h3", "Ren" }, { "lobby-m3", "Sora" }, { "lobby-m4", "Kai" } }));
    Room full = room("demo-r4", "5B 满员房", "djmax", "5B", "FULL-5", now + 1200,
        { { "lobby-h5", "Hana" }, { "lobby-m5", "Yu" }, { "lobby-m6", "Jin" }, { "lobby-m7", "Ao" } });
    script.rooms.push_back(full);
    // The demo account is already in this one, so "离开" shows; a fifth room makes a second page.
    script.rooms.push_back(room("demo-r5", "太鼓 随便玩", "osu", "taiko", "taiko-lounge", now + 4000,
        { { "lobby-h6", "Nao" }, { accountId, "演示玩家" } }));
    service.serveLobby(std::move(script));
    services.note("account: the lobby has five rooms over two pages; the demo account is in \"太鼓 随便玩\" "
                  "(leave it to create or join another)");
}

void serveDemoCommunitySite(testing_support::FakeAccountService& service, DemoServices& services)
{
    auto& site = services.keep(std::make_unique<testing_support::FakeCommunitySite>());
    service.serveCommunityTickets();
    site.setTicketCheck([&service](const std::string& ticket) { return service.checkTicket(ticket); });
    services.set("SCORVANE_COMMUNITY_ORIGIN", site.origin());
    services.note("community site: \"社区\" signs in by ticket and lands on /explore, which links a post");
}

} // namespace demo
