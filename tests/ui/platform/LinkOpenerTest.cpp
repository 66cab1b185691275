/*
 * Checks which addresses LinkOpener passes to ExternalLinks and what the user is told otherwise,
 * then the SourceLink row that calls it from QML. RecordingLinks stands at the far end: addresses
 * that get through land in opened and messages in shown, so a refused address shows up as a
 * message without an opening. No browser or mail program is started.
 */
#include "ui/platform/LinkOpener.h"

#include "ui/design/TransientMessages.h"
#include "ui/platform/ExternalLinks.h"

#include "support/qt/QuickFind.h"
#include "ui/design/harness/WidgetScene.h"

#include <QQmlContext>

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

/// Links that record what they are handed and may refuse it, as a desktop without a browser would.
class RecordingLinks final : public ExternalLinks {
public:
    // The address is recorded even when it is refused, and the failure callback runs before open()
    // returns, so a test can check the message straight away.
    void open(const std::string& url, std::function<void()> onFailure) override
    {
        opened.push_back(url);
        if (refuse) {
            onFailure();
        }
    }
    void openBrowser(const std::string& url, std::function<void()> onFailure) override
    {
        // Both ways of opening end up in the same list, so the tests need not know which one
        // LinkOpener uses.
        open(url, std::move(onFailure));
    }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string& message) override { shown.push_back(message); }

    std::vector<std::string> opened;
    std::vector<std::string> shown;
    bool refuse = false;
};

TEST(LinkOpener, OnlyWebAndMailAddressesAreHandedOnAndAnythingElseSaysItCannotOpen)
{
    RecordingLinks links;
    const LinkOpener opener(links);
    // Five addresses go through two entry points each, which makes the ten messages expected
    // below. The empty string is among them and is answered like the rest.
    for (const char* url : { "javascript:alert(1)", "file:///etc/passwd", "", "qzosu://localhost/", "tel:123" }) {
        opener.open(QString::fromUtf8(url));
        opener.openSource(QString::fromUtf8(url), false, {});
    }
    EXPECT_TRUE(links.opened.empty());
    EXPECT_EQ(links.shown, std::vector<std::string>(10, "无法打开链接"));

    // The ten earlier messages are cleared so that the next check sees only what the accepted
    // addresses cause.
    links.shown.clear();
    opener.openSource(QStringLiteral("https://v-archive.net/"), false, {});
    opener.openSource(QStringLiteral("mailto:dev@scorvane.net"), true, {});
    EXPECT_EQ(links.opened, (std::vector<std::string> { "https://v-archive.net/", "mailto:dev@scorvane.net" }));
    EXPECT_TRUE(links.shown.empty()) << "success is silent";

    links.refuse = true;
    opener.open(QStringLiteral("https://v-archive.net/login"));
    EXPECT_EQ(links.shown, (std::vector<std::string> { "无法打开链接" })) << "a refusal is reported once";
}

TEST(LinkOpener, AnAddressBuiltFromDataOpensOnlyOnItsHosts)
{
    RecordingLinks links;
    const LinkOpener opener(links);
    const QStringList hosts { QStringLiteral("osu.ppy.sh") };
    opener.openSource(QStringLiteral("https://osu.ppy.sh/beatmapsets/1"), false, hosts);
    // This host merely begins with the permitted one, so comparing by prefix would let it through;
    // the host has to match as a whole.
    opener.openSource(QStringLiteral("https://osu.ppy.sh.evil.example/"), false, hosts);
    // With a host list given, a mail address is turned down even though its domain is on the list.
    opener.openSource(QStringLiteral("mailto:x@osu.ppy.sh"), true, hosts);
    EXPECT_EQ(links.opened, (std::vector<std::string> { "https://osu.ppy.sh/beatmapsets/1" }));
    EXPECT_EQ(links.shown, (std::vector<std::string> { "无法打开链接", "无法打开链接" }));
}

TEST(SourceLink, ShowsTheAddressUnlessToldOtherwiseAndOpensItOnATap)
{
    RecordingLinks links;
    // Links, opener and scene are declared in this order so that the QML, which holds a pointer to
    // the opener, is destroyed first.
    LinkOpener opener(links);
    design::testing::OffscreenScene scene;
    // The name has to be known to the context before load(), because the rows bind to it as they
    // are created.
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testLinks"), &opener);
    // The three rows cover the default detail, a detail switched off with null, and an address
    // whose path alone has 160 characters, far too long for one line in a column 300 wide.
    const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Scorvane.Platform\n"
                           "ColumnLayout { width: 300\n"
                           "  SourceLink { objectName: \"plain\"; title: \"V-ARCHIVE\"; url: "
                           "\"https://v-archive.net/\"; links: testLinks }\n"
                           "  SourceLink { objectName: \"bare\"; title: \"反馈 QQ 群\"; url: "
                           "\"https://qm.qq.com/q/x\"; detail: null; links: testLinks }\n"
                           "  SourceLink { objectName: \"long\"; title: \"长\"; url: \"https://example.com/\" + "
                           "\"a/\".repeat(80); links: testLinks } }";
    ASSERT_TRUE(scene.load(qml, design::testing::sceneTheme(design::testing::Shade::Light), { 320, 600 }))
        << scene.errors().toStdString();
    // Heights and wrapping are final only after the layout has run, so the scene settles before
    // anything is measured.
    design::testing::settle(scene);
    QQuickItem* plain = design::testing::itemNamed(scene, "plain");
    QQuickItem* bare = design::testing::itemNamed(scene, "bare");
    QQuickItem* longRow = design::testing::itemNamed(scene, "long");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(longRow, nullptr);
    const auto detailOf
        = [](QQuickItem* row) { return testing_support::findItem(row, QStringLiteral("source-link-detail")); };
    EXPECT_EQ(detailOf(plain)->property("text").toString(), QStringLiteral("https://v-archive.net/"));
    EXPECT_FALSE(detailOf(bare)->isVisible());
    // Without its detail line the row still keeps a height of at least 48 to tap on.
    EXPECT_GE(bare->height(), 48);
    EXPECT_GT(longRow->height(), plain->height()) << "a long address wraps and the row grows";

    // The row's open function is called directly, without a pointer event. Nothing holds back a
    // repeated call, so the same address is recorded twice.
    QMetaObject::invokeMethod(bare, "open");
    QMetaObject::invokeMethod(bare, "open");
    EXPECT_EQ(links.opened, (std::vector<std::string> { "https://qm.qq.com/q/x", "https://qm.qq.com/q/x" }))
        << "two taps ask twice";
}

} // namespace
} // namespace ui
