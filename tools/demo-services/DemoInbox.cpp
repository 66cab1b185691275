#include "DemoServices.h"

#include "core/CurrentTime.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/FakeAccountService.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

using Message = testing_support::FakeAccountService::InboxMessage;

constexpr std::int64_t kHour = 3'600;
// The archive's song that the alias letter names.
constexpr std::int32_t kSong = 203;

std::string idOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "d3310000-0000-4000-8000-%012d", n);
    return id;
}

Message message(int n, std::string kind, std::string title, std::string body, std::int64_t created, bool read)
{
    Message made;
    made.id = idOf(n);
    made.kind = std::move(kind);
    made.title = std::move(title);
    made.body = std::move(body);
    made.created = created;
    if (read) {
        made.readAt = created + kHour;
    }
    return made;
}

} // namespace

void serveDemoInbox(testing_support::FakeAccountService& service, DemoServices& services)
{
    const std::int64_t now = core::currentTimeMillis() / 1000;
    testing_support::FakeAccountService::InboxScript script;
    // A month of older letters, read long ago: more than one page, so older history loads.
    for (int n = 1; n <= 28; ++n) {
        script.messages.push_back(message(n, "admin", "往期活动回顾 第 " + std::to_string(n) + " 期",
            "这是第 " + std::to_string(n) + " 期活动的回顾，感谢参与。", now - (40 - n) * 24 * kHour, true));
    }
    const std::string song = testing_support::DjmaxFixture::shared().catalog.songs[kSong].name;
    Message alias = message(29, "admin", "别名申请已通过",
        "你为《" + song + "》提交的别名已通过审核，搜索时可以直接使用。点击下方链接查看歌曲与别名申请。",
        now - 26 * kHour, false);
    alias.song = std::to_string(kSong);
    script.messages.push_back(alias);
    script.messages.push_back(message(30, "admin", "关于社区规范的提醒",
        "发布内容前请阅读社区规范。重复刷屏或发布与游戏无关的广告会被移除。\n如有疑问，可回复管理员。", now - 2 * kHour,
        false));
    script.messages.push_back(
        message(31, "system", "版本更新", "新版本已发布，包含站内信离线阅读等改进。", now - 3 * 24 * kHour, true));
    script.messages.push_back(message(32, "system", "系统维护通知",
        "账号服务将于本周六 02:00 至 04:00 维护，期间同步与登录可能暂不可用，本机已缓存的消息仍可阅读。",
        now - 5 * kHour, false));
    service.serveInbox(std::move(script));
    services.note("account: the inbox holds 28 read letters, two unread admin letters (one naming song "
        + std::to_string(kSong) + " \"" + song + "\") and an unread system notice");
}

} // namespace demo
