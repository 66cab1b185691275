#include "account/ui/hub/HubTexts.h"
#include "account/ui/hub/RestrictedPanelController.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace account::ui::test {
namespace {

AccountAccessState accessWith(CapabilityPolicy policy, bool busy = false, std::optional<std::string> message = {})
{
    AccountAccessState access;
    access.owner = "a11ce000-0000-4000-8000-000000000001";
    access.policy = std::move(policy);
    access.busy = busy;
    access.message = std::move(message);
    return access;
}

QStringList labels(const RestrictedPanelController& panel)
{
    QStringList found;
    for (const QVariant& entry : panel.alternatives()) {
        found << entry.toMap().value(QStringLiteral("id")).toString() + QLatin1Char('=')
                + entry.toMap().value(QStringLiteral("label")).toString();
    }
    return found;
}

TEST(RestrictedPanel, NamesTheRefusedModuleAndOffersTheOthersTheAccountMayOpen)
{
    RestrictedPanelController panel;
    panel.setGameId(QStringLiteral("djmax"));
    panel.setAccess(accessWith({ { "game.djmax", false } }));

    EXPECT_EQ(panel.heading(), QStringLiteral("此账号暂未开放 DJMAX"));
    EXPECT_EQ(HubTexts::restrictedNote(), QStringLiteral("可切换其他可用模块，或联系管理员调整。你的本机资料会保留。"));
    EXPECT_EQ(labels(panel), QStringList { QStringLiteral("osu=进入 osu!") }) << "no switch for osu!: open";

    panel.setAccess(accessWith({ { "game.djmax", false }, { "game.osu", false } }));
    EXPECT_TRUE(labels(panel).isEmpty()) << "both refused: only the refresh";
}

TEST(RestrictedPanel, TheRefreshButtonFollowsTheStoresBusyFlagAndShowsItsMessage)
{
    struct Case {
        bool busy;
        std::optional<std::string> message;
        QString label;
        bool enabled;
        QString shown;
    };
    for (const Case& c : { Case { false, std::nullopt, QStringLiteral("刷新功能权限"), true, QString() },
             Case { true, std::nullopt, QStringLiteral("正在刷新"), false, QString() },
             Case { false, "暂时无法刷新功能权限，保留已有设置", QStringLiteral("刷新功能权限"), true,
                 QStringLiteral("暂时无法刷新功能权限，保留已有设置") } }) {
        RestrictedPanelController panel;
        panel.setGameId(QStringLiteral("osu"));
        panel.setAccess(accessWith({}, c.busy, c.message));
        EXPECT_EQ(panel.refreshLabel(), c.label);
        EXPECT_EQ(panel.refreshEnabled(), c.enabled);
        EXPECT_EQ(panel.message(), c.shown);
    }
}

} // namespace
} // namespace account::ui::test
