#include "djmax/ui/b100/B100ImageItems.h"
#include "djmax/ui/b100/B100ImagePage.h"
#include "djmax/ui/b100/B100Zoom.h"

#include "B100Fixtures.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/b100/B100DocumentWriter.h"
#include "djmax/ui/b100/B100RegionView.h"
#include "support/JoinedScope.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/Palette.h"
#include "ui/design/QtColor.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/export/B100Actions.h"
#include "ui/export/desktop/DesktopB100Platform.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <thread>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

// The module is linked statically; this pulls its plugin (types and QML files) in.
Q_IMPORT_QML_PLUGIN(Scorvane_B100Plugin)

namespace djmax::ui {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::findItem;
using testing_support::pumpUntil;
using testing_support::TempDir;

QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

QStringList kindsOf(const QList<design::KeyedItem>& items)
{
    QStringList kinds;
    for (const design::KeyedItem& item : items) {
        kinds.append(item.kind);
    }
    return kinds;
}

TEST(B100PageItems, RegionsOf1024RowsKeyedByTheirFile)
{
    const QList<design::KeyedItem> one = b100DocumentItems(B100Document { "/c/b100-a.png", 2044, 1024, {} });
    EXPECT_EQ(keysOf(one), QStringList { QStringLiteral("b100-region:b100-a.png:0") });
    const QList<design::KeyedItem> two = b100DocumentItems(B100Document { "/c/b100-b.png", 2044, 1025, {} });
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[1].key, QStringLiteral("b100-region:b100-b.png:1"));
    const QVariantMap last = two[1].payload.toMap();
    EXPECT_EQ(last.value(QStringLiteral("top")).toInt(), 1024);
    EXPECT_EQ(last.value(QStringLiteral("rows")).toInt(), 1);
    EXPECT_DOUBLE_EQ(last.value(QStringLiteral("aspect")).toDouble(), 1.0 / 2044);
    EXPECT_EQ(b100DocumentItems(B100Document { "/c/b100-c.png", 4088, 7268, {} }).size(), 8);
}

TEST(B100PageItems, BusyHidesTheFailureAndTheDocument)
{
    B100ExportSession session;
    session.setDocument(B100Document { "/c/b100-a.png", 2044, 3634, {} });
    session.setError("生成失败，请稍后重试");
    ASSERT_TRUE(session.generating()) << "a session starts preparing";
    QList<design::KeyedItem> items = b100ImageItems(session);
    EXPECT_EQ(kindsOf(items), (QStringList { QStringLiteral("options"), QStringLiteral("progress") }));
    EXPECT_EQ(items[1].payload.toString(), QStringLiteral("正在生成成绩图"));
    session.setStatus("正在生成高清图片 46%");
    EXPECT_EQ(b100ImageItems(session)[1].payload.toString(), QStringLiteral("正在生成高清图片 46%"));

    session.setGenerating(false);
    items = b100ImageItems(session);
    ASSERT_EQ(items.size(), 2 + 2 + 4);
    EXPECT_EQ(items[1].kind, QStringLiteral("error"));
    EXPECT_EQ(items[2].payload.toString(),
        QStringLiteral("2044 × 3634 像素 · PNG原图\n可放大查看细节；保存和分享使用同一张原图。"));
    EXPECT_EQ(items[3].key, QStringLiteral("b100-zoom"));
    EXPECT_EQ(items[4].kind, QStringLiteral("region"));
}

TEST(B100PageItems, ZoomStepsByHalvesUpToThreeOrOnePixelPerPixel)
{
    const double narrow = b100PixelScale(2044, 390, 3);
    EXPECT_NEAR(narrow, 2044.0 / 1170.0, 1e-9);
    double zoom = 1;
    std::vector<double> steps;
    for (int i = 0; i < 5; ++i) {
        zoom = b100ZoomIn(zoom, narrow);
        steps.push_back(zoom);
    }
    EXPECT_EQ(steps, (std::vector<double> { 1.5, 2, 2.5, 3, 3 }));
    const double wide = b100PixelScale(4088, 390, 3);
    EXPECT_NEAR(wide, 3.494, 1e-3);
    EXPECT_DOUBLE_EQ(b100ZoomIn(wide, wide), wide);
    EXPECT_DOUBLE_EQ(b100ZoomOut(1.25), 1);
    EXPECT_DOUBLE_EQ(b100PixelScale(1000, 1170, 1), 1);
    EXPECT_DOUBLE_EQ(b100PixelScale(1000, 0, 1), 1);
    EXPECT_EQ(b100TargetWidth(1, 1170.9), 1170);
    EXPECT_EQ(b100TargetWidth(0, 1170), 1);
    EXPECT_EQ(b100TargetWidth(std::nan(""), 1170), 1);
    EXPECT_EQ(b100TargetWidth(1e12, 1e12), std::numeric_limits<std::int32_t>::max());
}

/// A real export of a small board whose jackets fail at once, with the page's controller on it.
class B100PageTest : public ::testing::Test {
protected:
    B100PageTest()
    {
        ::ui::DesktopExportServices services;
        services.memoryBytes = [] { return 64ULL * 1024 * 1024 * 1024; };
        services.folders = { dir_ / "Pictures", dir_ / "shared", dir_ / "tmp" };
        services.reveal = [](const fs::path&) { return true; };
        B100Export::Environment environment;
        environment.makePlatform = [services](::ui::B100PlatformOptions options) {
            return ::ui::rememberB100Platform(services, std::move(options));
        };
        environment.resources = resources_;
        environment.directory = dir_ / "b100-share";
        environment.footerAddress = "scorvane.net";
        exporter_ = std::make_unique<B100Export>(
            std::move(environment), B100Export::Operations {}, runs_.scope(), [](std::exception_ptr) {});
        page_.setExporter(exporter_.get());
    }

    void open(std::int32_t basic = 70, std::int32_t fresh = 30)
    {
        exporter_->setPlayerKey("4242");
        exporter_->setInputJson(b100InputJson(testing::sampleInput(basic, fresh)));
        exporter_->setActive(true);
        ASSERT_TRUE(pumpUntil([this] { return !exporter_->session()->busy(); }, 30s));
        ASSERT_TRUE(exporter_->session()->hasDocument()) << exporter_->session()->errorText().toStdString();
    }

    ~B100PageTest() override
    {
        page_.setExporter(nullptr);
        exporter_.reset();
        runs_.join();
    }

    TempDir dir_;
    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    std::shared_ptr<const DirectoryResourceRoot> resources_
        = std::make_shared<const DirectoryResourceRoot>(DirectoryResourceRoot::defaultDirectory());
    /// The player graph's scope, whose children run the export's work; joined once the export has
    /// gone, before the folders and the Main its runs use.
    testing_support::JoinedScope runs_;
    std::unique_ptr<B100Export> exporter_;
    B100ImagePage page_;
};

TEST_F(B100PageTest, QualityChoicesAndTheControlsThatMayBeUsed)
{
    EXPECT_FALSE(page_.actionsEnabled()) << "nothing to export yet";
    open(10, 5);
    EXPECT_TRUE(page_.optionsEnabled());
    EXPECT_TRUE(page_.actionsEnabled());

    B100ExportSession& shown = *exporter_->session();
    page_.smaller();
    EXPECT_EQ(shown.quality(), B100Quality::Small);
    const int redraws = shown.redraw();
    page_.smaller();
    EXPECT_EQ(shown.redraw(), redraws + 1) << "asks again even when Small was chosen";
    ASSERT_TRUE(pumpUntil([&] { return !shown.busy(); }, 30s));
    page_.toggleOriginal();
    EXPECT_EQ(shown.quality(), B100Quality::Original);
    EXPECT_TRUE(shown.generating());
    EXPECT_FALSE(page_.optionsEnabled());
    EXPECT_FALSE(page_.actionsEnabled());
    page_.toggleOriginal();
    EXPECT_EQ(shown.quality(), B100Quality::Standard) << "back to Standard, not to Small";
    ASSERT_TRUE(pumpUntil([&] { return !shown.busy(); }, 30s));

    // While a save runs, every option and action waits for it.
    page_.save();
    const auto saving = [this] { return exporter_->actions().work()->busy(); };
    QStringList announced;
    const QMetaObject::Connection announcing
        = QObject::connect(&page_, &B100ImagePage::stateChanged, &page_, [&] { announced.append(page_.message()); });
    EXPECT_TRUE(saving());
    EXPECT_FALSE(page_.optionsEnabled());
    EXPECT_FALSE(page_.actionsEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !saving(); }));
    EXPECT_EQ(page_.message(), QString::fromStdString("成绩图已保存到图片文件夹：" + (dir_ / "Pictures").string()));
    QObject::disconnect(announcing);
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last(), page_.message()) << "the page announces the message it shows";
    EXPECT_TRUE(page_.actionsEnabled());
}

TEST_F(B100PageTest, ThePageShowsTheImageRegionByRegionOnBothThemes)
{
    open();
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testExport"), exporter_.get());
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(dark, "silver", "");
        ASSERT_TRUE(scene.load(
            "import QtQuick\nimport Scorvane.B100\nB100ExportPage { exporter: testExport }", theme, QSize(420, 900)))
            << scene.errors().toStdString();
        QQuickItem* root = scene.root();
        ASSERT_TRUE(pumpUntil(
            [&] {
                (void)scene.render();
                auto* region = qobject_cast<B100RegionView*>(findItem(root, QStringLiteral("region0")));
                return region != nullptr && region->hasImage();
            },
            20s));
        auto* first = qobject_cast<B100RegionView*>(findItem(root, QStringLiteral("region0")));
        EXPECT_EQ(first->description(), QStringLiteral("B100成绩图"));
        EXPECT_EQ(first->image().width(), 1440 / 2) << "decoded at the width it is shown, halved";
        const auto* size = findItem(root, QStringLiteral("sizeLine"));
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->property("text").toString(),
            QStringLiteral("1440 × 2560 像素 · PNG原图\n可放大查看细节；保存和分享使用同一张原图。"));
        EXPECT_TRUE(findItem(root, QStringLiteral("saveButton"))->isEnabled());
        EXPECT_EQ(findItem(root, QStringLiteral("progressItem")), nullptr);

        const QImage frame = scene.render();
        const QQuickItem* view = findItem(root, QStringLiteral("region0"));
        const QPointF centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 4));
        EXPECT_NE(frame.pixelColor(centre.toPoint()), QColor(design::toQColor(theme.palette.bg)))
            << "the image is drawn";

        // Zoomed in twice, the strip is twice as wide and its region is decoded again, at full width.
        page_.zoomIn(root->width(), 1);
        page_.zoomIn(root->width(), 1);
        ASSERT_TRUE(pumpUntil(
            [&] {
                (void)scene.render();
                return first->image().width() == 1440;
            },
            20s));
        EXPECT_DOUBLE_EQ(view->width(), 2 * root->width());
        page_.fitWidth();
    }
}

TEST_F(B100PageTest, ARegionThatCannotBeReadSaysSoAndLeavesTheOthers)
{
    open();
    // The file's data is damaged past the first region's rows.
    const fs::path file = exporter_->session()->document()->file;
    {
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        damage.seekp(static_cast<std::streamoff>(fs::file_size(file) - 4000));
        damage.write(std::string(3000, '\x55').data(), 3000);
    }
    B100RegionView last;
    last.setSession(exporter_->session());
    last.setIndex(2);
    last.setTargetWidth(1440);
    B100RegionView first;
    first.setSession(exporter_->session());
    first.setTargetWidth(1440);
    ASSERT_TRUE(pumpUntil([&] { return !last.message().isEmpty() && first.hasImage(); }, 20s));
    EXPECT_EQ(last.message(), QStringLiteral("预览暂不可用，可重新生成"));
    EXPECT_FALSE(last.hasImage());
    EXPECT_EQ(first.message(), QString());
}

} // namespace
} // namespace djmax::ui
