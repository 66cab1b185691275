#include "osu/ui/about/OsuAboutSources.h"
#include "osu/ui/common/OsuPictures.h"
#include "osu/ui/mine/OsuMineItems.h"
#include "osu/ui/tools/OsuToolItems.h"
#include "ui/platform/ShippedComponents.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QVariantList>
#include <QVariantMap>

#include <future>
#include <set>
#include <string>
#include <vector>

namespace osu::ui {
namespace {

QStringList itemKeys(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(OsuMineItems, TheHeaderSaysWhoIsSignedInAndWhichPlayerIsConnected)
{
    struct Case {
        const char* name;
        MineInput input;
        const char* heading;
        const char* note;
        const char* avatar;
    };
    const std::vector<Case> cases {
        { "a guest, whatever the view shows", { true, "阿明", "10001", std::string("peppy") }, "游客",
            "登录后可连接 osu! 账号", "image://qq-avatars/10001" },
        { "signed in, no player", { false, "阿明", "", std::nullopt }, "阿明", "未连接 osu! 账号", "" },
        { "signed in with a player", { false, "阿明", "123456789", std::string("peppy") }, "阿明", "peppy",
            "image://qq-avatars/123456789" },
        { "a QQ number that is not one", { false, "阿明", "12a/../x", std::nullopt }, "阿明", "未连接 osu! 账号", "" },
    };
    for (const Case& c : cases) {
        const QVariantMap header = mineItems(c.input).at(1).payload.toMap();
        EXPECT_EQ(header.value(QStringLiteral("heading")).toString(), text(c.heading)) << c.name;
        EXPECT_EQ(header.value(QStringLiteral("note")).toString(), text(c.note)) << c.name;
        EXPECT_EQ(header.value(QStringLiteral("avatar")).toString(), text(c.avatar)) << c.name;
    }
}

TEST(OsuMineItems, FiveMenuRowsInThreeCardsEachUnderItsTitle)
{
    const QList<design::KeyedItem> items = mineItems({});
    EXPECT_EQ(itemKeys(items),
        (QStringList { text("osu-heading"), text("mine-profile"), text("menu-group:账号"), text("menu:账号"),
            text("menu-group:记录"), text("menu:记录"), text("menu-group:设置"), text("menu:设置"),
            text("osu-navigation-clearance") }));
    QStringList routes;
    QStringList labels;
    for (const design::KeyedItem& item : items) {
        if (item.kind != QStringLiteral("menu")) {
            continue;
        }
        for (const QVariant& row : item.payload.toList()) {
            routes.append(row.toMap().value(QStringLiteral("route")).toString());
            labels.append(row.toMap().value(QStringLiteral("label")).toString());
        }
    }
    EXPECT_EQ(routes, (QStringList { text("account"), text("api"), text("history"), text("theme"), text("about") }));
    EXPECT_EQ(labels,
        (QStringList { text("账号中心"), text("osu! 账号与授权"), text("分析记录"), text("外观"), text("关于") }));
}

TEST(OsuToolItems, OneCardOfTheFiveToolsInOrder)
{
    const QList<design::KeyedItem> items = osuToolItems();
    EXPECT_EQ(
        itemKeys(items), (QStringList { text("osu-heading"), text("osu-tools"), text("osu-navigation-clearance") }));
    QStringList routes;
    QStringList icons;
    for (const QVariant& row : items.at(1).payload.toList()) {
        routes.append(row.toMap().value(QStringLiteral("route")).toString());
        icons.append(row.toMap().value(QStringLiteral("icon")).toString());
    }
    EXPECT_EQ(routes,
        (QStringList { text("analysis"), text("preview"), text("search"), text("history"), text("profile-card") }));
    EXPECT_EQ(icons.first(), QStringLiteral("outlined/insights"));
}

TEST(OsuAboutSources, TheCreditsAreTheManifestsComponentsWithTheirLicences)
{
    namespace personal = account::ui::personal;
    const std::string manifest
        = R"({"version":1,"components":[)"
          R"({"name":"rosu-pp-js","version":"3.1.0","licence":"MIT","licenceFile":"rosu-pp-js-MIT.txt",)"
          R"("role":"星级","source":"https://r","areas":["osu"]},)"
          R"({"name":"Scorvane artgen artwork","version":"—","licence":"MIT","licenceFile":"Scorvane-artgen-MIT.txt",)"
          R"("role":"图片","areas":["osu","app"]},)"
          R"({"name":"Qt","version":"6.4","licence":"LGPL-3.0","licenceFile":"LGPL-3.0.txt","role":"界面","areas":["app"]}]})";
    std::vector<std::string> read;
    const personal::AboutSources about = osuAboutSources(
        [&](std::string_view path) {
            read.emplace_back(path);
            return path == ::ui::COMPONENT_MANIFEST ? manifest : std::string("licence of ") + std::string(path);
        },
        { "https://osu.example/docs/index.html", "https://veyra.example", "https://mirror.example" });
    EXPECT_EQ(read, std::vector<std::string> { std::string(::ui::COMPONENT_MANIFEST) });
    ASSERT_EQ(about.panels.size(), 2U);
    const personal::AboutPanel& sources = about.panels[0];
    EXPECT_EQ(sources.key, "osu-sources");
    ASSERT_EQ(sources.rows.size(), 3U);
    const std::vector<std::pair<std::string, std::string>> linked { { "osu! · 官方 API 与谱面资料",
                                                                        "https://osu.example/docs/index.html" },
        { "veyra · 私服公开资料与成绩", "https://veyra.example" },
        { "Nerinyan · 社区谱包镜像", "https://mirror.example" } };
    for (std::size_t i = 0; i < linked.size(); ++i) {
        EXPECT_EQ(sources.rows[i].kind, personal::AboutRow::Kind::Link) << linked[i].first;
        EXPECT_EQ(sources.rows[i].text, linked[i].first);
        EXPECT_EQ(sources.rows[i].url, linked[i].second);
        EXPECT_TRUE(sources.rows[i].detail.has_value()) << "each source keeps its note";
    }
    const personal::AboutPanel& credits = about.panels[1];
    EXPECT_EQ(credits.key, "osu-credits");
    ASSERT_EQ(credits.rows.size(), 4U) << "the osu! components, a divider and the trademark note";
    EXPECT_EQ(credits.rows[0].text, "rosu-pp-js");
    EXPECT_EQ(credits.rows[0].detail, std::optional<std::string>("星级 · 3.1.0 · MIT"));
    EXPECT_EQ(credits.rows[1].kind, personal::AboutRow::Kind::Text);
    EXPECT_EQ(credits.rows[1].detail, std::optional<std::string>("图片 · MIT"));
    EXPECT_EQ(credits.rows[3].kind, personal::AboutRow::Kind::Note);
    EXPECT_EQ(credits.rows[3].text.rfind("osu! 是 ppy Pty Ltd 的商标。", 0), 0U);
    ASSERT_EQ(about.licenses.size(), 2U);
    EXPECT_EQ(about.licenses[0].title, "rosu-pp-js · MIT");
    EXPECT_EQ(about.licenses[0].readText(), "licence of licenses/rosu-pp-js-MIT.txt");
    EXPECT_TRUE(about.note.has_value());
}

TEST(OsuPictures, ThirtyPicturesInOrderEachMadeOnceAndDrawable)
{
    const std::vector<const DrawableResource*>& all = osuPictures();
    ASSERT_EQ(all.size(), 30U);
    std::vector<std::string> ids;
    for (const DrawableResource* picture : all) {
        ids.push_back(picture->id);
        QFile file(QString::fromStdString(picture->path));
        ASSERT_TRUE(file.exists()) << picture->path;
        EXPECT_TRUE(QSvgRenderer(QString::fromStdString(picture->path)).isValid()) << picture->path;
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.front(), "drawable:osu_logo");
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 30U);

    const DrawableResource* v2 = modIconResource("V2");
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->id, "drawable:osu_mod_v2");
    EXPECT_EQ(v2->path, ":/osu/drawable/osu_mod_v2.svg");
    EXPECT_EQ(modIconResource("V2"), v2) << "a second call gives the same picture";
    // First calls from several threads still make one picture.
    auto other = std::async(std::launch::async, [] { return &osuLogo(); });
    EXPECT_EQ(other.get(), &osuLogo());
}

TEST(OsuPictures, ModsMatchExactlyAndRulesetsByTheirOrder)
{
    EXPECT_NE(modIconResource("HD"), nullptr);
    for (const char* none : { "hd", "NM", "SV2", "CN", "", "HD " }) {
        EXPECT_EQ(modIconResource(none), nullptr) << none;
    }
    EXPECT_EQ(modeIconResource(0), &osuModeOsu());
    EXPECT_EQ(modeIconResource(1), &osuModeTaiko());
    EXPECT_EQ(modeIconResource(2), &osuModeCatch());
    EXPECT_EQ(modeIconResource(3), &osuModeMania());
    EXPECT_EQ(modeIconResource(4), nullptr);
}

} // namespace
} // namespace osu::ui
