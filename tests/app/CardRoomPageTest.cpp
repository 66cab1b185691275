#include "AppRoom.h"
#include "ShownItem.h"

#include "app/QqAvatarImageProvider.h"

#include "djmax/data/AppData.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/b100/B100Room.h"
#include "djmax/ui/context/ExportFetch.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomView.h"
#include "djmax/ui/share/ShareRoom.h"
#include "fixtures/djmax/DjmaxFixture.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/CardBackground.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/export/desktop/DesktopB100Platform.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace app {
namespace {

using namespace std::chrono_literals;
using fixtures::shownItem;
using testing_support::pumpUntil;

void invokeClicked(QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QMetaObject::invokeMethod(item, "clicked");
}

std::vector<std::filesystem::path> pngsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".png") {
            found.push_back(entry.path());
        }
    }
    return found;
}

core::Bytes pngBytes(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return core::Bytes(encoded.begin(), encoded.end());
}

djmax::AppData cardPlayerData(bool withRecords)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    djmax::AppData data = djmax::ui::testing::initializedData();
    data.catalog = fixture.catalog;
    data.radar = djmax::Shared<djmax::RadarData>(fixture.radar);
    if (withRecords) {
        for (const djmax::Snapshot& snapshot : fixture.snapshots) {
            data.snapshots.emplace(snapshot.scores.button, snapshot);
        }
    }
    data.preferences.userNo = testing_support::DjmaxFixture::kUserNo;
    data.preferences.nickname = "player";
    return data;
}

// The room as the app builds it, with the app's screens, its exports and the QQ avatar images, shown
// offscreen; saved and shared cards go to folders of the test, the photo picker
// hands over a PNG, and only the number 123456789 has an avatar.
class CardRoomPageTest : public ::testing::Test {
protected:
    void open(const djmax::AppData& data)
    {
        ::ui::DesktopExportServices services;
        services.memoryBytes = [] { return 8ULL * 1024 * 1024 * 1024; };
        services.folders = { dir_ / "Pictures", dir_ / "shared", dir_ / "tmp" };
        services.reveal = [revealed = revealed_](const std::filesystem::path&) {
            ++*revealed;
            return true;
        };
        services.loadImage = [](const std::string&, QSize) { return QImage(); };
        djmax::ui::DjmaxCardEditor::Environment environment;
        environment.resources
            = std::make_shared<djmax::DirectoryResourceRoot>(djmax::DirectoryResourceRoot::defaultDirectory());
        environment.makePlatform = [services](::ui::B100PlatformOptions options) {
            return ::ui::rememberB100Platform(services, std::move(options));
        };
        environment.openPicker = [this](cards::CardBackground::OnPicked onPicked) {
            ++pickerOpened_;
            onPicked(pngBytes(QSize(96, 128), QColor(40, 90, 200)), std::nullopt);
        };
        environment.backgroundFolder = dir_ / "card-backgrounds";
        djmax::ui::B100Export::Environment image;
        image.makePlatform = environment.makePlatform;
        image.resources = environment.resources;
        image.directory = dir_ / "b100-share";
        app_ = std::make_unique<fixtures::AppRoom>(
            RoomScreenServices { std::move(image), std::move(environment), {}, {} });
        backend_ = app_->backend;
        app_->publish(data);
        room_ = app_->controller.get();
        feed_ = app_->screen<djmax::ui::ShareRoom>(djmax::ui::ShareRoom::kScreen);
        ASSERT_NE(feed_, nullptr);
        ASSERT_NE(feed_->editor(), nullptr);

        view_ = std::make_unique<djmax::ui::testing::RoomView>(*room_, QSize(420, 760), [](QQmlEngine& engine) {
            engine.addImageProvider(QStringLiteral("qq-avatars"),
                new QqAvatarImageProvider(
                    [](const std::string& qq) {
                        QImage avatar(qq == "123456789" ? QSize(64, 64) : QSize(), QImage::Format_ARGB32_Premultiplied);
                        avatar.fill(Qt::darkGreen);
                        return avatar;
                    },
                    [](std::exception_ptr) {}));
        });
        ASSERT_NE(view_->root(), nullptr) << view_->error().toStdString();
    }

    cards::ProfileCardSession& session() const { return *feed_->editor()->session(); }

    // The drawing ends before the fixture goes: its work reads the resources and folders above.
    void TearDown() override
    {
        if (feed_ != nullptr) {
            EXPECT_TRUE(pumpUntil([&] { return !session().work()->busy(); }, 60s));
        }
        view_.reset();
        app_.reset();
    }

    testing_support::TempDir dir_;
    std::unique_ptr<fixtures::AppRoom> app_;
    std::shared_ptr<djmax::ui::testing::FakeRoomBackend> backend_;
    djmax::ui::DjmaxRoomController* room_ = nullptr;
    djmax::ui::ShareRoom* feed_ = nullptr;
    std::shared_ptr<std::atomic<int>> revealed_ = std::make_shared<std::atomic<int>>(0);
    int pickerOpened_ = 0;
    std::unique_ptr<djmax::ui::testing::RoomView> view_;
};

TEST_F(CardRoomPageTest, TheToolboxLeadsToTheImageTheCardAndTheAliasSearch)
{
    open(cardPlayerData(true));
    room_->selectTab(djmax::ui::tabs::TOOLBOX);
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "toolboxPage") != nullptr; }));
    EXPECT_NE(shownItem(view_->root(), "toolboxB100"), nullptr);
    EXPECT_NE(shownItem(view_->root(), "toolboxCard"), nullptr);
    EXPECT_NE(shownItem(view_->root(), "toolboxAlias"), nullptr);

    invokeClicked(shownItem(view_->root(), "toolboxB100"));
    EXPECT_EQ(room_->location()->route(), QStringLiteral("b100-image"));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "b100-route") != nullptr; }));
    EXPECT_FALSE(app_->screen<djmax::ui::B100Room>(djmax::ui::B100Room::kScreen)->initialDark())
        << "the light palette starts the image on white";
}

TEST_F(CardRoomPageTest, ThePlayerCardRendersChangesAndIsSavedAndShared)
{
    open(cardPlayerData(true));
    room_->selectTab(djmax::ui::tabs::TOOLBOX);
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "toolboxCard") != nullptr; }));
    invokeClicked(shownItem(view_->root(), "toolboxCard"));
    EXPECT_EQ(room_->location()->route(), QStringLiteral("profile-card"));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "profileCardPage") != nullptr; }));
    djmax::ui::DjmaxCardEditor& editor = *feed_->editor();
    EXPECT_EQ(editor.main(), room_->location()->mode()) << "the card starts on the room's key mode";

    ASSERT_TRUE(pumpUntil([&] { return session().hasPng() && editor.exportEnabled(); }, 60s));
    EXPECT_EQ(session().pixelSize(), QSize(2160, 2880));
    // The radar's axes are named as on the scores page: short Chinese names, not the data's keys.
    ASSERT_TRUE(editor.data().has_value());
    ASSERT_GT(editor.data()->input.radar.size(), 2U);
    for (const djmax::ui::DjmaxCardAxis& axis : editor.data()->input.radar) {
        const QString label = QString::fromStdString(axis.label);
        EXPECT_FALSE(label.contains(QRegularExpression(QStringLiteral("[\\x{AC00}-\\x{D7A3}]")))) << axis.label;
    }
    QQuickItem* size = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (size = shownItem(view_->root(), "profileCardSize")) != nullptr; }));
    EXPECT_TRUE(size->property("text").toString().startsWith(QStringLiteral("2160 × 2880 像素")));
    const QImage frame = view_->window().grabWindow();
    ASSERT_FALSE(frame.isNull());
    testing_support::keepRender(frame, QStringLiteral("room-profile-card.png"));

    // Layout, theme and a background of the user's: each draws the card again.
    editor.setLayout(1);
    editor.setTheme(3);
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "backgroundPick") != nullptr; }, 10s));
    ASSERT_TRUE(pumpUntil([&] { return editor.background()->loaded(); }, 10s));
    invokeClicked(shownItem(view_->root(), "backgroundPick"));
    EXPECT_EQ(pickerOpened_, 1);
    ASSERT_TRUE(pumpUntil([&] { return !editor.background()->fileNameText().isEmpty(); }, 10s));
    EXPECT_EQ(pngsIn(dir_ / "card-backgrounds").size(), 1U);
    ASSERT_TRUE(pumpUntil(
        [&] { return session().hasPng() && editor.exportEnabled() && session().pixelSize() == QSize(2880, 1620); },
        60s));

    invokeClicked(shownItem(view_->root(), "profileCardSave"));
    ASSERT_TRUE(pumpUntil([&] { return pngsIn(dir_ / "Pictures").size() == 1; }, 20s));
    ASSERT_TRUE(pumpUntil([&] { return !session().actions().work()->busy(); }, 20s));
    QImage saved(QString::fromStdString(pngsIn(dir_ / "Pictures").front().string()));
    EXPECT_EQ(saved.size(), QSize(2880, 1620)) << "the saved file is the card on screen";
    QQuickItem* message = shownItem(view_->root(), "profileCardMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->property("text").toString().contains(
        QStringLiteral("已保存到图片文件夹：") + QString::fromStdString((dir_ / "Pictures").string())));

    invokeClicked(shownItem(view_->root(), "profileCardShare"));
    ASSERT_TRUE(pumpUntil([&] { return revealed_->load() == 1 && !session().actions().work()->busy(); }, 20s));
    EXPECT_EQ(pngsIn(dir_ / "shared").size(), 1U);
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("已复制到剪贴板，并在文件管理器中显示"));
}

TEST_F(CardRoomPageTest, ChoicesStayWhileOtherPagesShow)
{
    open(cardPlayerData(true));
    room_->go(QStringLiteral("profile-card"));
    djmax::ui::DjmaxCardEditor& editor = *feed_->editor();
    ASSERT_TRUE(pumpUntil([&] { return editor.hasRecord(); }, 10s));
    const int other = editor.main() == 8 ? 4 : 8;
    editor.selectMain(other);
    editor.setTheme(2);

    room_->go(QStringLiteral("home"));
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "profile-card-route") == nullptr; }));
    EXPECT_FALSE(editor.data().has_value()) << "no card data while the page is hidden";
    room_->go(QStringLiteral("profile-card"));
    ASSERT_TRUE(
        pumpUntil([&] { return shownItem(view_->root(), "profileCardPage") != nullptr && editor.hasRecord(); }, 10s));
    EXPECT_EQ(editor.main(), other);
    EXPECT_EQ(editor.theme(), 2);
}

TEST_F(CardRoomPageTest, AKeyModeWithoutRecordsIsFetchedThroughTheRoom)
{
    open(cardPlayerData(false));
    room_->go(QStringLiteral("profile-card"));
    QQuickItem* fetch = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (fetch = shownItem(view_->root(), "profileCardFetch")) != nullptr; }));

    backend_->failExport = "键数无效";
    invokeClicked(fetch);
    ASSERT_TRUE(pumpUntil([&] { return backend_->exportCount() == 1 && !room_->exports().fetching(); }));
    ASSERT_TRUE(room_->exports().failure().has_value());
    EXPECT_EQ(room_->exports().failure()->route, "profile-card");
    QQuickItem* error = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (error = shownItem(view_->root(), "profileFetchError")) != nullptr; }));
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("键数无效"));

    // The failure belongs to that key mode: another one does not show it.
    feed_->editor()->selectMain(feed_->editor()->main() == 8 ? 4 : 8);
    ASSERT_TRUE(pumpUntil([&] { return shownItem(view_->root(), "profileFetchError") == nullptr; }));

    // Records arrive: the card replaces the fetch.
    backend_->publish(cardPlayerData(true));
    ASSERT_TRUE(pumpUntil(
        [&] { return shownItem(view_->root(), "profileCardPreview") != nullptr || feed_->editor()->hasPreview(); },
        60s));
    EXPECT_EQ(shownItem(view_->root(), "profileCardFetch"), nullptr);
}

TEST_F(CardRoomPageTest, TheScoresRadarCardShowsThePlayersQqAvatar)
{
    djmax::AppData data = cardPlayerData(true);
    data.preferences.qq = "123456789";
    open(data);
    room_->selectTab(djmax::ui::tabs::SCORES);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (card = shownItem(view_->root(), "player-radar")) != nullptr; }));
    QMetaObject::invokeMethod(card->property("session").value<QObject*>(), "toggleRadar");
    QQuickItem* avatar = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            avatar = shownItem(view_->root(), "player-radar-avatar");
            return avatar != nullptr && avatar->property("status").toInt() == 1;
        },
        10s));
    EXPECT_EQ(avatar->property("source").toUrl(), QUrl(QStringLiteral("image://qq-avatars/123456789")));
}

} // namespace
} // namespace app
