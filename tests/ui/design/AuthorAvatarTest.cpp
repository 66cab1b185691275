/*
 * Shows the author's avatar in a small scene, fed by a real store whose cache file is written
 * before the store is built. Each test starts with no store assigned to the page, then hands one
 * over through an `AvatarStoreHandle` property and pumps the event loop until the picture or the
 * placeholder appears. A loopback server stands behind the source address only to prove that it
 * gets no request.
 */
#include "ui/design/AvatarStoreHandle.h"

#include "core/AuthorAvatarStore.h"
#include "core/Base64.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QQuickItem>

#include <filesystem>
#include <fstream>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;
using testing_support::pumpUntil;

// Encodes the picture in memory. The string is built from the byte array with its length, so zero
// bytes inside the PNG survive.
std::string redPng()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// `store` is left unset here, so a freshly loaded scene has nothing to show but the placeholder.
constexpr const char* kAvatar = R"(
import QtQuick
import Scorvane.Design
Item {
    id: root
    property avatarStore store
    AuthorAvatar { store: root.store }
}
)";

/// A store whose cache holds a fresh red image, so showing it asks no server.
class AuthorAvatarView : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the scene first, then the store, then the clock,
    // server and cache folder the store was built on, and the dispatcher last.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TempDir cache;
    testing_support::LoopbackServer server { testing_support::Transport::Https };
    testing_support::TestClock clock;
    std::unique_ptr<core::AuthorAvatarStore> store;
    OffscreenScene scene;

    void SetUp() override
    {
        // The same string goes into the cache file and into the store, so the cached entry belongs
        // to the address the store is asked to show.
        const std::string source = server.url("/g?b=qq&nk=1&s=640");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the store is created. `checkedAt` is the test clock's current time,
        // which makes the entry zero milliseconds old.
        std::ofstream(cache / "cache.json")
            << R"({"source":")" << source << R"(","checkedAt":)" << clock.wallMillis() << R"(,"image":")"
            << core::base64Encode(core::bytesOf(redPng())) << R"("})";
        store
            = std::make_unique<core::AuthorAvatarStore>(source, core::avatarHttpClient(), clock, cache.path().string());
        ASSERT_TRUE(scene.load(kAvatar, SceneTheme {}, QSize(36, 36))) << qPrintable(scene.errors());
    }

    void TearDown() override
    {
        // The page's task ends with the scene, before the store and the clock go.
        scene.root()->setProperty("store", QVariant::fromValue(AvatarStoreHandle()));
    }

    [[nodiscard]] QQuickItem* item(const char* name) const { return scene.item(QString::fromUtf8(name)); }
};

TEST_F(AuthorAvatarView, ShowsThePlaceholderUntilTheStoreHasAnImage)
{
    // `SetUp` has built the store, but the page has not been given it yet.
    ASSERT_NE(item("author-avatar-placeholder"), nullptr);
    EXPECT_TRUE(item("author-avatar-placeholder")->isVisible());
    EXPECT_FALSE(item("author-avatar-image")->isVisible());
    EXPECT_EQ(scene.boundsOf(QStringLiteral("author-avatar")).size(), QSizeF(36, 36));
}

TEST_F(AuthorAvatarView, OpeningShowsTheCachedImageInACircleWithoutAsking)
{
    scene.root()->setProperty("store", QVariant::fromValue(AvatarStoreHandle(store.get())));
    // The image turns up only after events have been processed, so its visibility is awaited, not
    // checked at once.
    ASSERT_TRUE(pumpUntil([&] { return item("author-avatar-image")->isVisible(); }));
    EXPECT_FALSE(item("author-avatar-placeholder")->isVisible());

    const QImage frame = scene.render();
    // In a 36 × 36 frame the circle has radius 18 around (18, 18). The pixel at (1, 1) lies about
    // 24 away from that centre, so it must show the background.
    EXPECT_EQ(frame.pixelColor(18, 18), QColor(Qt::red));
    EXPECT_NE(frame.pixelColor(1, 1), QColor(Qt::red)) << "the corners are outside the circle";
    EXPECT_TRUE(server.requests().empty()) << "a fresh cache is not checked again";
}

TEST_F(AuthorAvatarView, ClearingTheCacheBringsThePlaceholderBack)
{
    scene.root()->setProperty("store", QVariant::fromValue(AvatarStoreHandle(store.get())));
    ASSERT_TRUE(pumpUntil([&] { return item("author-avatar-image")->isVisible(); }));
    // Clearing runs on another thread while this one blocks in `join`, so it must finish without
    // help from the main loop. The view hears of it only in the pumping that follows.
    std::thread clearing([&] { EXPECT_TRUE(store->clearCachedImage()); });
    clearing.join();

    EXPECT_TRUE(pumpUntil([&] { return item("author-avatar-placeholder")->isVisible(); }));
}

} // namespace
} // namespace design
