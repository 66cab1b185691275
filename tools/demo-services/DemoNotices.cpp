#include "DemoNotices.h"

#include "account/ServiceBootstrap.h"
#include "account/ServiceNotice.h"

#include "core/CurrentTime.h"
#include "core/json/Codec.h"

namespace demo {

namespace {

// The notices' times are in seconds.
constexpr std::int64_t kNoticeHour = 3600;
constexpr std::int64_t kNoticeDay = 24 * kNoticeHour;
// The highest version code the service accepts: every build of the app is below it.
constexpr std::int64_t kHighestCode = 2'100'000'000;

account::ServiceNotice notice(std::string id, std::string title, std::string summary, std::string body)
{
    account::ServiceNotice made;
    made.id = std::move(id);
    made.title = std::move(title);
    made.summary = std::move(summary);
    made.body = std::move(body);
    made.revision = 1;
    made.alert_revision = 1;
    return made;
}

std::vector<account::ServiceNotice> noticesFrom(std::int64_t start)
{
    account::ServiceNotice welcome = notice("d3300000-0000-4000-8000-000000000001", "欢迎体验 Scorvane 演示服务",
        "本机回环上的演示：账号、曲库、Steam 商店与价格",
        "这是演示账号服务发布的公告，面向所有房间。\n\n"
        "演示账号 demo@scorvane.test，密码 scorvane-demo。注册和重置密码时的邮箱验证码固定为 246810，"
        "演示程序也会把每封“邮件”打印在它的终端里。\n\n"
        "另有账号 limited@scorvane.test（密码相同），它的 DJMAX 模块被服务关闭，可以看到模块不可用时的界面。");
    welcome.starts_at = start - kNoticeDay;
    welcome.updated = start - 2 * kNoticeHour;

    account::ServiceNotice room = notice("d3300000-0000-4000-8000-000000000002", "DJMAX 房间：CLEAR PASS 赛季进行中",
        "曲包优惠已在多个地区开启",
        "这条公告只在 DJMAX 房间弹出。\n\n"
        "首页可以看到正在进行的 CLEAR PASS 赛季与最新曲包；在「DLC 优惠」里切换地区，"
        "各地区的折扣不同；点开一个曲包可以看到 90 天的价格走势、最近一次已结束的促销和史低价。");
    room.audience = "djmax";
    room.starts_at = start - kNoticeDay;
    room.updated = start - kNoticeHour;

    account::ServiceNotice pinned
        = notice("d3300000-0000-4000-8000-000000000003", "演示服务说明", "置顶公告不会自动弹出",
            "演示服务只在本机运行：停止演示程序后，注册的账号、修改的密码与所有数据都会消失。"
            "下一次启动会重新生成证书与端口，需要重新导出环境变量。");
    pinned.pinned = true;
    pinned.popup = false;
    pinned.starts_at = start - 3 * kNoticeDay;
    pinned.updated = start - 3 * kNoticeDay;
    return { welcome, room, pinned };
}

account::ServiceNotice forceNotice(std::int64_t start)
{
    account::ServiceNotice force
        = notice("d3300000-0000-4000-8000-0000000000f0", "需要更新 Scorvane", "演示：服务要求所有版本更新",
            "演示程序以 --force-update 启动：账号服务的更新策略要求每个版本的应用先更新。"
            "不带这个选项重新启动演示程序即可恢复。");
    force.popup = false;
    force.starts_at = start - kNoticeDay;
    force.updated = start - kNoticeHour;
    return force;
}

std::string json(const account::ServiceNotice& value)
{
    return core::json::encode(value, account::encodeServiceNotice, core::json::WriteMode::WriteDefaults);
}

} // namespace

DemoNotices demoNotices(bool forceUpdate, std::int64_t startSeconds)
{
    account::ServiceBootstrap bootstrap { 1, startSeconds, noticesFrom(startSeconds), {} };
    if (forceUpdate) {
        const account::ServiceNotice force = forceNotice(startSeconds);
        bootstrap.notices.push_back(force);
        bootstrap.policy = account::ServicePolicy { "force", kHighestCode, kHighestCode, "99.0.0",
            "演示：账号服务要求更新到最新版本。", startSeconds - kNoticeHour, 1, startSeconds - kNoticeHour, "ZOZ",
            force.id };
    }
    bootstrap.checked();

    DemoNotices published;
    for (const account::ServiceNotice& each : bootstrap.notices) {
        published.notices.emplace_back(each.id, json(each));
    }
    published.bootstrap = [bootstrap] {
        account::ServiceBootstrap answered = bootstrap;
        answered.server_time = core::currentTimeMillis() / 1000;
        return core::json::encode(answered, account::encodeServiceBootstrap, core::json::WriteMode::WriteDefaults);
    };
    return published;
}

} // namespace demo
