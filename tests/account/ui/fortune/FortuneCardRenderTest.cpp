#include "FortuneUiFixture.h"

#include "account/fortune/DailyFortuneStore.h"
#include "account/ui/fortune/DailyFortune.h"
#include "account/ui/fortune/FortuneActionController.h"
#include "support/TempDir.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/harness/WidgetScene.h"

#include "account/fortune/FortuneWording.h"

#include <QDir>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QTest>

#include <cstdlib>

namespace account::ui::test {
namespace {

using design::testing::OffscreenScene;
using design::testing::Shade;
using testing_support::pumpUntil;

/// Stands in for the app's image loader: one artwork loads, every other address fails.
class ArtworkProvider final : public QQuickImageProvider {
public:
    ArtworkProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        requested = requestedSize;
        if (QUrl::fromPercentEncoding(id.toUtf8()) != QString::fromStdString(daySong().artwork)) {
            return {};
        }
        QImage image(512, 256, QImage::Format_RGB32);
        image.fill(QColor(0x20, 0x90, 0x60));
        *size = image.size();
        return image.scaled(requestedSize.isValid() ? requestedSize : image.size(), Qt::KeepAspectRatioByExpanding);
    }

    QSize requested;
};

constexpr const char* SCENE = R"(
import QtQuick
import Scorvane.Design
import Scorvane.Account.Fortune

Item {
    DailyFortuneAction {
        objectName: "entry"
        x: 8
        y: 8
        game: "djmax"
        keyArt: Component {
            Rectangle {
                objectName: "key-art"
                color: "#40304a"
            }
        }
    }
}
)";

class FortuneCardRenderTest : public FortuneUiTest, public ::testing::WithParamInterface<std::tuple<Shade, int>> {
protected:
    bool load(int width, int height = 860, bool reduced = true)
    {
        provider = new ArtworkProvider;
        scene.engine().addImageProvider(QStringLiteral("jackets"), provider);
        const bool loaded
            = scene.load(SCENE, design::testing::sceneTheme(std::get<0>(GetParam()), reduced), { width, height });
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        if (!loaded) {
            return false;
        }
        scene.root()->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.root()->window()));
        entryItem = design::testing::itemNamed(scene, "entry");
        entryItem->setProperty("link", QVariant::fromValue<QObject*>(&link));
        DailyFortune::of(scene.root())->setHost(host ? host.get() : &makeHost(fake));
        return true;
    }

    [[nodiscard]] FortuneActionController* entry() const
    {
        return entryItem->property("controller").value<FortuneActionController*>();
    }

    /// Items of the popup hang under the window's overlay, not under the scene's root.
    [[nodiscard]] QQuickItem* find(const char* name) const
    {
        return testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
    }
    [[nodiscard]] bool shown(const char* name) const
    {
        const QQuickItem* item = find(name);
        return item != nullptr && item->isVisible() && item->opacity() > 0;
    }
    [[nodiscard]] QRectF boundsOf(const char* name) const
    {
        const QQuickItem* item = find(name);
        return item == nullptr ? QRectF() : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    void click(const char* name)
    {
        QQuickItem* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        (void)scene.render();
        QTest::mouseClick(target->window(), Qt::LeftButton, {}, boundsOf(name).center().toPoint());
    }

    /// Keeps a frame for whoever looks at the renders (SCORVANE_RENDER_DIR names a folder).
    void keep(const QImage& frame, const char* stage) const
    {
        const auto [shade, width] = GetParam();
        testing_support::keepRender(frame,
            QStringLiteral("fortune-%1-%2-%3.png")
                .arg(shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(width)
                .arg(QString::fromUtf8(stage)));
    }

    OffscreenScene scene;
    ArtworkProvider* provider = nullptr;
    QQuickItem* entryItem = nullptr;
    TestLink link;
};

TEST_P(FortuneCardRenderTest, OpensSealedAndRevealsTheCardOfTheDay)
{
    const int width = std::get<1>(GetParam());
    testing_support::MessageTrap trap;
    fake->publishDay("2024-12-31", {}, daySong());
    link.setCandidates({ daySong() });
    ASSERT_TRUE(load(width));
    ASSERT_TRUE(pumpUntil([&] { return entry()->active(); }));
    // Enabled or not, the button keeps the ink colour.
    EXPECT_DOUBLE_EQ(find("fortune-button")->opacity(), 1.0);
    click("fortune-button");
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-seal"); }));
    ASSERT_TRUE(pumpUntil([&] { return find("fortune-dialog")->opacity() == 1.0; }));
    const QRectF dialog = boundsOf("fortune-dialog");
    EXPECT_DOUBLE_EQ(dialog.width(), std::min(width, 440) - 36);
    EXPECT_EQ(find("fortune-dialog-date")->property("text").toString(), QStringLiteral("12.31"));
    EXPECT_EQ(find("fortune-reveal-label")->property("text").toString(), QStringLiteral("揭晓今日运势"));
    EXPECT_FALSE(shown("fortune-revealed"));
    keep(scene.render(), "sealed");

    click("fortune-reveal");
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-revealed") && !entry()->choosingArtwork(); }));
    EXPECT_FALSE(shown("fortune-seal"));
    const fortune::FortuneDay day = fortune::drawDay("guest:demo", "2024-12-31");
    EXPECT_EQ(
        find("fortune-grade")->property("text").toString(), QString::fromStdString(fortune::gradeName(day.grade)));
    EXPECT_EQ(find("fortune-luck-value")->property("text").toString(), QString::number(day.luck));
    EXPECT_TRUE(shown("fortune-disclaimer"));
    EXPECT_TRUE(shown("fortune-track"));
    EXPECT_FALSE(shown("fortune-no-track"));
    EXPECT_EQ(find("fortune-track-title")->property("text").toString(), QStringLiteral("Song Seven"));
    EXPECT_TRUE(shown("fortune-track-hint"));
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-artwork"); })) << "the artwork loads";
    EXPECT_EQ(provider->requested, QSize(256, 256));
    EXPECT_FALSE(shown("fortune-art-failed"));
    keep(scene.render(), "revealed");

    // The narrow card stacks what the wide one puts side by side.
    const bool wide = width >= 440;
    const QRectF grade = boundsOf("fortune-grade");
    const QRectF luck = boundsOf("fortune-luck");
    EXPECT_EQ(luck.top() >= grade.bottom(), !wide) << "grade and luck";
    const QRectF good = boundsOf("fortune-good");
    const QRectF avoid = boundsOf("fortune-avoid");
    EXPECT_EQ(avoid.top() >= good.bottom(), !wide) << "the advice columns";
    const QRectF box = boundsOf("fortune-art-box");
    const QRectF title = boundsOf("fortune-track-title");
    EXPECT_EQ(title.top() >= box.bottom(), !wide) << "the song tile";
    EXPECT_EQ(shown("fortune-track-chevron"), wide);
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FortuneCardRenderTest, OpensTheSongFromTheTileAndClosesTheDialog)
{
    fake->publishDay("2024-12-31", { "djmax" }, daySong());
    ASSERT_TRUE(load(std::get<1>(GetParam())));
    ASSERT_TRUE(pumpUntil([&] { return entry()->active(); }));
    entry()->openDialog();
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-revealed") && find("fortune-dialog")->opacity() == 1.0; }));
    // Made as the dialog opens, the revealed face is laid out: heading over its lines, one under another.
    (void)scene.render();
    QList<QQuickItem*> lines;
    design::testing::collectItems(scene.root()->window()->contentItem(), QStringLiteral("fortune-good-line"), lines);
    ASSERT_EQ(lines.size(), 2);
    const QRectF heading = boundsOf("fortune-good-heading");
    const QRectF first = lines[0]->mapRectToScene(QRectF(0, 0, lines[0]->width(), lines[0]->height()));
    const QRectF second = lines[1]->mapRectToScene(QRectF(0, 0, lines[1]->width(), lines[1]->height()));
    EXPECT_GE(first.top(), heading.bottom());
    EXPECT_GE(second.top(), first.bottom());
    click("fortune-track-tile");
    ASSERT_EQ(link.opened.size(), 1U);
    EXPECT_EQ(link.opened.front(), daySong());
    EXPECT_FALSE(entry()->open());
    EXPECT_TRUE(pumpUntil([&] { return !shown("fortune-dialog"); }));
}

INSTANTIATE_TEST_SUITE_P(Widths, FortuneCardRenderTest,
    ::testing::Combine(::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(280, 440)),
    [](const ::testing::TestParamInfo<std::tuple<Shade, int>>& param) {
        return std::string(std::get<0>(param.param) == Shade::Dark ? "Dark" : "Light") + "_"
            + std::to_string(std::get<1>(param.param));
    });

class FortuneDialogTest : public FortuneCardRenderTest { };

TEST_P(FortuneDialogTest, WaitsForTheDayThenRetriesAFailedRead)
{
    testing_support::MessageTrap trap;
    fake->publishDay("2024-12-31");
    fake->flow.set(fortune::FortuneState { std::nullopt, "今日签暂时未能读取，请重试", {}, {}, {} });
    ASSERT_TRUE(load(360));
    ASSERT_TRUE(pumpUntil([&] { return entry()->active() && fake->refreshes >= 1; }));
    entry()->openDialog();
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-waiting"); }));
    EXPECT_EQ(find("fortune-waiting-text")->property("text").toString(), QStringLiteral("今日签暂时未能读取，请重试"));
    EXPECT_EQ(find("fortune-dialog-date")->property("text").toString(), QString());
    ASSERT_TRUE(shown("fortune-retry"));
    const int before = fake->refreshes;
    fake->onRefresh = [this] { fake->publishDay("2024-12-31"); };
    click("fortune-retry");
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-seal"); }));
    EXPECT_EQ(fake->refreshes, before + 1);
    EXPECT_FALSE(shown("fortune-waiting"));
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_P(FortuneDialogTest, StaysWithinTheWindowAndScrollsWhenShort)
{
    fake->publishDay("2024-12-31", { "djmax" }, daySong());
    ASSERT_TRUE(load(360, 420));
    ASSERT_TRUE(pumpUntil([&] { return entry()->active(); }));
    entry()->openDialog();
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-revealed") && find("fortune-dialog")->opacity() == 1.0; }));
    (void)scene.render();
    EXPECT_LE(boundsOf("fortune-dialog").height(), 420 * 0.86 + 0.5);
    EXPECT_TRUE(find("fortune-card-scroll")->property("interactive").toBool());
}

TEST_P(FortuneDialogTest, ClosesOnEscapeAndGivesTheKeyboardBack)
{
    fake->publishDay("2024-12-31");
    ASSERT_TRUE(load(360));
    ASSERT_TRUE(pumpUntil([&] { return entry()->active(); }));
    scene.root()->forceActiveFocus();
    ASSERT_TRUE(scene.root()->hasActiveFocus());
    entry()->openDialog();
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-seal") && find("fortune-dialog")->opacity() == 1.0; }));
    QTest::keyClick(scene.root()->window(), Qt::Key_Escape);
    EXPECT_FALSE(entry()->open());
    EXPECT_TRUE(pumpUntil([&] { return !shown("fortune-dialog"); }));
    EXPECT_TRUE(pumpUntil([&] { return scene.root()->hasActiveFocus(); })) << "the keys go back where they were";
}

TEST_P(FortuneDialogTest, LoadsTheNewDayAtOnceWhenTheMachineWakes)
{
    testing_support::TempDir dir;
    makeHost(std::make_shared<fortune::DailyFortuneStore>(
        "guest:demo", [path = (dir / "daily-fortune").string()] { return path; }, clock));
    ASSERT_TRUE(load(360));
    ASSERT_TRUE(pumpUntil([&] { return host->date() == QStringLiteral("2024-12-31"); }));
    ASSERT_TRUE(pumpUntil([&] { return entry()->nextRefreshMillis() == 60'000; }));
    entry()->openDialog();
    ASSERT_TRUE(pumpUntil([&] { return shown("fortune-seal"); }));
    // Suspended across midnight: the timer has a minute to go, the wake loads the new day now.
    clock.setWallMillis(chinaMillis(2025, 1, 1, 0, 0, 3));
    design::PlatformUi::of(scene.engine())->notifyWoke();
    EXPECT_TRUE(pumpUntil([&] { return host->date() == QStringLiteral("2025-01-01"); }));
    EXPECT_TRUE(
        pumpUntil([&] { return find("fortune-dialog-date")->property("text").toString() == QStringLiteral("01.01"); }));
}

INSTANTIATE_TEST_SUITE_P(Themes, FortuneDialogTest,
    ::testing::Combine(::testing::Values(Shade::Dark, Shade::Light), ::testing::Values(360)),
    [](const ::testing::TestParamInfo<std::tuple<Shade, int>>& param) {
        return std::string(std::get<0>(param.param) == Shade::Dark ? "Dark" : "Light");
    });

} // namespace
} // namespace account::ui::test
