#include "AppRoom.h"
#include "ShownItem.h"

#include "djmax/data/AppData.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/b100/B100Room.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/export/desktop/DesktopB100Platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>

namespace app {
namespace {

using fixtures::shownItem;
using testing_support::pumpUntil;

djmax::AppData b100PlayerData(bool withRecords)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    djmax::AppData data = djmax::ui::testing::initializedData();
    data.catalog = fixture.catalog;
    if (withRecords) {
        for (const djmax::Snapshot& snapshot : fixture.snapshots) {
            data.snapshots.emplace(snapshot.scores.button, snapshot);
        }
    }
    data.preferences.userNo = testing_support::DjmaxFixture::kUserNo;
    data.preferences.nickname = "player";
    return data;
}

// The room as the app builds it, with the app's screens and its B100 image screen, shown offscreen.
class B100RoomPageTest : public ::testing::Test {
protected:
    void open(const djmax::AppData& data)
    {
        ::ui::DesktopExportServices services;
        services.memoryBytes = [] { return 8ULL * 1024 * 1024 * 1024; };
        services.folders = { dir_ / "Pictures", dir_ / "shared", dir_ / "tmp" };
        services.reveal = [](const std::filesystem::path&) { return true; };
        services.loadImage = [](const std::string&, QSize) { return QImage(); };
        djmax::ui::B100Export::Environment environment;
        environment.makePlatform = [services](::ui::B100PlatformOptions options) {
            return ::ui::rememberB100Platform(services, std::move(options));
        };
        environment.resources = resources_;
        environment.directory = dir_ / "b100-share";
        app_ = std::make_unique<fixtures::AppRoom>(RoomScreenServices { std::move(environment), std::nullopt, {}, {} });
        backend_ = app_->backend;
        app_->publish(data);
        room_ = app_->controller.get();
        feed_ = app_->screen<djmax::ui::B100Room>(djmax::ui::B100Room::kScreen);
        ASSERT_NE(feed_, nullptr);

        view_ = std::make_unique<djmax::ui::testing::RoomView>(*room_);
        ASSERT_NE(view_->root(), nullptr) << view_->error().toStdString();
    }

    void TearDown() override
    {
        view_.reset();
        app_.reset();
    }

    testing_support::TempDir dir_;
    std::shared_ptr<const djmax::DirectoryResourceRoot> resources_
        = std::make_shared<const djmax::DirectoryResourceRoot>(djmax::DirectoryResourceRoot::defaultDirectory());
    std::unique_ptr<fixtures::AppRoom> app_;
    std::shared_ptr<djmax::ui::testing::FakeRoomBackend> backend_;
    djmax::ui::DjmaxRoomController* room_ = nullptr;
    djmax::ui::B100Room* feed_ = nullptr;
    std::unique_ptr<djmax::ui::testing::RoomView> view_;
};

TEST_F(B100RoomPageTest, TheRoomShowsTheExportOfTheStoredRecordsOnTheB100Route)
{
    open(b100PlayerData(true));
    EXPECT_FALSE(feed_->prepared()) << "the input waits until the page shows";

    room_->go(QStringLiteral("b100-image"));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "b100-export") != nullptr; }));
    EXPECT_TRUE(feed_->prepared());
    EXPECT_EQ(shownItem(view_->root(), "b100-fetch"), nullptr);
    ASSERT_NE(feed_->exporter()->session(), nullptr);
    // The export runs while the page shows: the options row is there and the work starts or ends.
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "requeryButton") != nullptr; }));
    const QImage frame = view_->window().grabWindow();
    EXPECT_FALSE(frame.isNull());
    testing_support::keepRender(frame, QStringLiteral("room-b100-image.png"));

    // The drawing ends before the fixture goes: its work reads the resources and folders above.
    ASSERT_TRUE(pumpUntil([&] { return !feed_->exporter()->session()->busy(); }));
    room_->go(QStringLiteral("home"));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "b100-route") == nullptr; }));
}

TEST_F(B100RoomPageTest, WithoutRecordsOfTheModeThePageOffersTheirFetch)
{
    open(b100PlayerData(false));
    room_->go(QStringLiteral("b100-image"));
    QQuickItem* button = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (button = shownItem(view_->root(), "b100-fetch-button")) != nullptr; }));
    EXPECT_FALSE(feed_->prepared());
    EXPECT_EQ(shownItem(view_->root(), "b100-export"), nullptr);

    backend_->failExport = "键数无效";
    QMetaObject::invokeMethod(button, "clicked");
    ASSERT_TRUE(pumpUntil([&] { return backend_->exportCount() == 1 && !feed_->fetching(); }));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "b100-fetch-error") != nullptr; }));
    EXPECT_EQ(feed_->fetchError(), QStringLiteral("键数无效"));

    // Records of the mode arrive: the board replaces the fetch.
    backend_->publish(b100PlayerData(true));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "b100-export") != nullptr; }));
    EXPECT_EQ(shownItem(view_->root(), "b100-fetch"), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !feed_->exporter()->session()->busy(); }));
}

} // namespace
} // namespace app
