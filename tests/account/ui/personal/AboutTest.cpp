#include "AboutHarness.h"

#include "account/ui/personal/AboutController.h"
#include "account/ui/personal/AboutItems.h"

#include "ui/design/KeyedListModel.h"
#include "ui/platform/AboutLegalController.h"
#include "ui/platform/LicenseDialogController.h"
#include "ui/platform/UpdatePanelController.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <string>
#include <vector>

namespace account::ui::personal::test {
namespace {

AboutInput input()
{
    AboutInput in;
    in.version = "0.2.32";
    in.links = sampleLinks();
    in.archiveBase = "https://v-archive.example/";
    in.qtVersion = "6.4.2";
    in.facts = { 846, 3523, "2026-10-13" };
    return in;
}

QVariantMap itemAt(const QList<design::KeyedItem>& items, const QString& key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == key) {
            return item.payload.toMap();
        }
    }
    return {};
}

/// A panel's rows as "link:title|url|detail", "note:text" and "divider", detail "-" for none.
QStringList rowsOf(const QVariantMap& panel)
{
    QStringList rows;
    for (const QVariant& value : panel.value(QStringLiteral("rows")).toList()) {
        const QVariantMap row = value.toMap();
        const QString kind = row.value(QStringLiteral("kind")).toString();
        if (kind == QStringLiteral("link")) {
            const QVariant detail = row.value(QStringLiteral("detail"));
            rows.append(QStringLiteral("link:") + row.value(QStringLiteral("text")).toString() + u'|'
                + row.value(QStringLiteral("url")).toString() + u'|'
                + (detail.isNull() ? QStringLiteral("-") : detail.toString())
                + (row.value(QStringLiteral("email")).toBool() ? QStringLiteral("|email") : QString()));
        } else if (kind == QStringLiteral("note")) {
            rows.append(QStringLiteral("note:") + row.value(QStringLiteral("text")).toString());
        } else {
            rows.append(kind);
        }
    }
    return rows;
}

TEST(AboutItemsTest, TheSectionsFollowWhatTheHostGives)
{
    const QString note = QStringLiteral("桌面版不提供应用内更新 · 新版本请前往官网下载页");
    AboutPanel own { "osu-credits", "数据来源", { AboutRow::note("osu! 官方 API") } };
    const struct {
        const char* name;
        bool updater;
        bool notices;
        bool guide;
        bool sources;
        std::vector<const char*> keys;
        QString updateNote;
    } cases[] {
        { "desktop updater, notices, guide", true, true, true, false,
            { "about-header", "about-notices", "about-update", "about-feedback", "about-download", "about-legal",
                "about-sources", "about-open-source" },
            {} },
        { "no updater", false, true, true, false,
            { "about-header", "about-notices", "about-feedback", "about-download", "about-legal", "about-sources",
                "about-open-source" },
            note },
        { "no notices: the update panel follows the header", true, false, false, false,
            { "about-header", "about-update", "about-feedback", "about-download", "about-legal", "about-sources",
                "about-open-source" },
            {} },
        { "a room's own credits after the legal notices", false, false, false, true,
            { "about-header", "about-feedback", "about-download", "about-legal", "osu-credits" }, note },
    };
    for (const auto& c : cases) {
        AboutInput in = input();
        in.updater = c.updater;
        in.notices = c.notices;
        in.guide = c.guide;
        if (c.sources) {
            in.roomSources = true;
            in.sources = std::vector<AboutPanel> { own };
        }
        const QList<design::KeyedItem> items = aboutItems(in);
        QStringList expected;
        for (const char* key : c.keys) {
            expected.append(QString::fromLatin1(key));
        }
        EXPECT_EQ(keysOf(items), expected) << c.name;
        const QVariantMap header = itemAt(items, QStringLiteral("about-header"));
        EXPECT_EQ(header.value(QStringLiteral("updateNote")).toString(), c.updateNote) << c.name;
        EXPECT_EQ(header.value(QStringLiteral("guide")).toBool(), c.guide) << c.name;
        EXPECT_EQ(header.value(QStringLiteral("version")).toString(), QStringLiteral("0.2.32")) << c.name;
        EXPECT_EQ(header.value(QStringLiteral("author")).toString(), QStringLiteral("作者 · Kite")) << c.name;
    }
}

TEST(AboutItemsTest, ARoomsOwnCreditsShowOnceReadOrSayWhyNot)
{
    AboutInput in = input();
    in.roomSources = true;
    const QString legal = QStringLiteral("about-legal");
    EXPECT_EQ(keysOf(aboutItems(in)).last(), legal) << "nothing while they are read";
    in.sourcesFailure = "关于页资料暂时无法读取，请重试";
    const QList<design::KeyedItem> failed = aboutItems(in);
    EXPECT_EQ(failed.last().key, QStringLiteral("about-sources-failure"));
    EXPECT_EQ(failed.last().kind, QStringLiteral("failure"));
    EXPECT_EQ(failed.last().payload.toString(), QStringLiteral("关于页资料暂时无法读取，请重试"));
    in.sources = std::vector<AboutPanel> { { "osu-sources", "数据来源", { AboutRow::plain("veyra", "私服") } } };
    EXPECT_EQ(rowsOf(itemAt(aboutItems(in), QStringLiteral("osu-sources"))), QStringList { QStringLiteral("text") });
}

TEST(AboutItemsTest, TheLinkRowsShowTheirAddressesAndTheCreditsCountTheShippedData)
{
    const QList<design::KeyedItem> items = aboutItems(input());
    EXPECT_EQ(rowsOf(itemAt(items, QStringLiteral("about-feedback"))),
        (QStringList { QStringLiteral("link:GitHub 问题反馈|https://github.example/maker/app/issues|"
                                      "https://github.example/maker/app/issues"),
            QStringLiteral("link:BUG 反馈邮箱|mailto:bugs@maker.example|bugs@maker.example|email"),
            QStringLiteral("link:反馈QQ群|https://qun.example/universal-share/share?ac=1|-") }));
    EXPECT_EQ(rowsOf(itemAt(items, QStringLiteral("about-download"))),
        (QStringList { QStringLiteral("link:ZOZ 下载|https://zoz.example/maker/app/releases|"
                                      "https://zoz.example/maker/app/releases"),
            QStringLiteral("link:GitHub 下载|https://github.example/maker/app/releases|"
                           "https://github.example/maker/app/releases") }));
    const QStringList sources = rowsOf(itemAt(items, QStringLiteral("about-sources")));
    ASSERT_EQ(sources.size(), 16);
    EXPECT_EQ(sources[0], QStringLiteral("link:V-ARCHIVE|https://v-archive.example|https://v-archive.example"));
    EXPECT_EQ(sources[2],
        QStringLiteral("link:V-ARCHIVE API 文档|https://v-archive.example/info/manual/api|"
                       "https://v-archive.example/info/manual/api"));
    EXPECT_EQ(sources[3], QStringLiteral("divider"));
    EXPECT_EQ(sources[5],
        QStringLiteral("note:BPM、总音符数、时长、Steam 收录日期与韩英曲名 · 本地资料覆盖 846 首；未知值显示 —"));
    EXPECT_EQ(sources[6],
        QStringLiteral("link:EZ2PATTERN API 文档|https://ez2pattern.example/djmax/api/docs|"
                       "https://ez2pattern.example/djmax/api/docs"));
    EXPECT_EQ(sources[9], QStringLiteral("note:谱面特征 · 本地快照 2026-10-13 · 3,523 个谱面有标注，缺项未知"));
    EXPECT_EQ(sources[11],
        QStringLiteral("link:Steam · DJMAX RESPECT V|https://store.example/dlc/960170/DJMAX_RESPECT_V/|"
                       "https://store.example/dlc/960170/DJMAX_RESPECT_V/"));
    EXPECT_EQ(sources[15], QStringLiteral("note:Steam 历史价格与备用参考价 · 按地区原币显示"));
    const QStringList openSource = rowsOf(itemAt(items, QStringLiteral("about-open-source")));
    ASSERT_EQ(openSource.size(), 5);
    EXPECT_EQ(openSource[1], QStringLiteral("note:液态玻璃界面 · Qt Quick 6.4.2 · LGPL-3.0"));
    EXPECT_EQ(openSource[3],
        QStringLiteral("link:Scorvane artgen|https://github.example/maker/app/tree/main/tools/artgen|"
                       "https://github.example/maker/app/tree/main/tools/artgen"));
    EXPECT_TRUE(openSource[4].endsWith(QStringLiteral(" · MIT · © 2026 Scorvane developers")));
}

TEST(AboutItemsTest, TheBuildsFeedbackGroupIsAShareLinkOfTheGroupService)
{
    // Whatever a release build sets, the About page and both dialogs open the same link.
    const std::string link = core::AboutLinks::fromBuild().feedbackGroup;
    EXPECT_EQ(link.rfind("https://", 0), 0U) << link;
    EXPECT_NE(link.find("/universal-share/share?"), std::string::npos) << link;
    for (const char* token : { "authKey=", "busi_data=", "data=" }) {
        EXPECT_NE(link.find(token), std::string::npos) << token;
    }
}

TEST(AboutControllerTest, TheUpdatePanelOnlyOverAnUpdaterAndTheGuideThroughTheRoom)
{
    AboutHarness with(true);
    ASSERT_NE(with.controller.updatePanel(), nullptr);
    EXPECT_TRUE(with.controller.updatePanel()->shown());
    EXPECT_TRUE(keysOf(with.controller.items()->items()).contains(QStringLiteral("about-update")));
    EXPECT_EQ(with.controller.version(), QStringLiteral("0.2.32"));
    EXPECT_FALSE(with.controller.hasAuthorAvatar());
    with.controller.openGuide();
    EXPECT_EQ(with.harness->guideReplays, 1);

    AboutHarness without(false);
    EXPECT_EQ(without.controller.updatePanel(), nullptr);
    EXPECT_FALSE(keysOf(without.controller.items()->items()).contains(QStringLiteral("about-update")));
}

TEST(AboutControllerTest, ARoomsOwnCreditsAreReadOnceAndAFailedReadIsTriedAgain)
{
    AboutHarness about(false, true);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !about.controller.work()->busy(); }));
    const QStringList keys = keysOf(about.controller.items()->items());
    EXPECT_TRUE(keys.contains(QStringLiteral("osu-sources")));
    EXPECT_FALSE(keys.contains(QStringLiteral("about-sources"))) << "in place of the DJMAX credits";
    EXPECT_EQ(about.controller.legal()->titles().last(), QStringLiteral("osu! 素材 · MIT"));
    EXPECT_EQ(about.controller.legal()->extraNote(), QStringLiteral("分析与预览功能的开源许可"));

    AboutHarness failing(false, false);
    failing.failSources = true;
    AboutServices services = failing.harness->screen->about();
    services.roomSources = [&failing] {
        if (failing.failSources) {
            throw std::runtime_error("manifest: unexpected end");
        }
        return AboutSources { { { "osu-credits", "开源项目", {} } }, {}, std::nullopt };
    };
    AboutController page(AboutContext { services, failing.harness->links, failing.harness->view, failing.harness->scope,
                             [&failing](std::exception_ptr) { ++failing.harness->reported; }, {} },
        nullptr);
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return keysOf(page.items()->items()).contains(QStringLiteral("about-sources-failure")); }));
    EXPECT_EQ(failing.harness->reported, 1) << "what ships with the app is expected to read";
    failing.failSources = false;
    page.retry();
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return keysOf(page.items()->items()).contains(QStringLiteral("osu-credits")); }));
    EXPECT_FALSE(keysOf(page.items()->items()).contains(QStringLiteral("about-sources-failure")));
}

TEST(AboutControllerTest, TheCreditsFollowTheLoadedData)
{
    AboutHarness about(false);
    about.harness->backend->publish([](PersonalState& data) {
        data.facts.radarFetchedAt = "2027-01-02";
        data.facts.radarCharts = 1;
    });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return about.harness->screen->state().facts.radarCharts == 1; }));
    const QStringList sources = rowsOf(itemAt(about.controller.items()->items(), QStringLiteral("about-sources")));
    ASSERT_EQ(sources.size(), 16);
    EXPECT_EQ(sources[9], QStringLiteral("note:谱面特征 · 本地快照 2027-01-02 · 1 个谱面有标注，缺项未知"));
}

} // namespace
} // namespace account::ui::personal::test
