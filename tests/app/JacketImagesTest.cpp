/*
 * Loads a small QML scene in an engine prepared by installJacketImages() and checks that a song's
 * jacket picture and the colour tone taken from it both come through the app's image loader.
 * showJacketAt() builds the scene, then supplies the resource data that maps the song to an
 * address, then the song itself. Both loads run in the background, so the tests wait for the
 * picture's status and the tone's work before they read results. The loopback server's request
 * list shows what was really sent.
 */
#include "app/JacketImages.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/ResourceData.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "djmax/ui/widgets/JacketTone.h"
#include "support/LoopbackServer.h"
#include "ui/design/Theme.h"
#include "ui/images/ImageFixtures.h"
#include "ui/images/ImageLoaders.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <string>

namespace app {
namespace {

using testing_support::LoopbackServer;
using testing_support::Transport;

// The picture and the tone get the same song by separate paths: Jacket resolves it for itself,
// while JacketTone takes the address worked out by JacketModel.
constexpr const char* kJacket = R"(
import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
Item {
    id: root
    property var song: null
    Jacket { width: 124; height: 124; song: root.song }
    JacketModel { id: jacket; song: root.song; resources: root.Theme.resources }
    JacketTone { objectName: "tone"; source: jacket.url }
}
)";

/// An engine set up as the app sets up its own, with a loader that trusts the loopback server.
class JacketImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before a scene is created, as the scene's Scorvane imports are looked up
        // under this path.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installJacketImages(engine, loaders, [](std::exception_ptr) {});
    }

    /// A jacket and its tone for a song whose picture is at `address`.
    std::unique_ptr<QQuickItem> showJacketAt(const std::string& address)
    {
        QQmlComponent component(&engine);
        component.setData(kJacket, QUrl(QStringLiteral("qrc:/JacketScene.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (root) {
            auto data = std::make_shared<djmax::ResourceData>();
            // Jackets are keyed by the title number as text, so the key "42" has to match
            // `song.title` below.
            data->jackets.insertOrAssign("42", address);
            design::Theme::of(root.get())->setResources(QVariant::fromValue(djmax::ui::SharedResourceData(data)));
            djmax::Song song;
            song.title = 42;
            song.name = "Airwave";
            root->setProperty("song", QVariant::fromValue(song));
        }
        return root;
    }

    // Members are destroyed in reverse order, so the engine goes first, while the loaders, the
    // server and the dispatcher it may still depend on exist. The scene is a local of the test and
    // goes before them all.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    LoopbackServer server { Transport::Https };
    images::ImageLoaders loaders { images::testing::loopbackLoaderFactory() };
    QQmlEngine engine;
};

TEST_F(JacketImages, PictureAndToneComeThroughTheLoaderWithTheAddressWhole)
{
    // `target` is the address given to the song, `route` the path the server answers, without the
    // query, and `sent` the exact request target expected. In the first case "%20" and "%2F" must
    // be neither decoded nor escaped again.
    struct Case {
        const char* target;
        const char* route;
        const char* sent;
    };
    // Escapes of the address, its query and characters beyond ASCII all arrive as the address has them.
    for (const Case& c : { Case { "/j/a%20b.png?v=2&w=%2F", "/j/a%20b.png", "/j/a%20b.png?v=2&w=%2F" },
             Case { "/j/封面.png", "/j/%E5%B0%81%E9%9D%A2.png", "/j/%E5%B0%81%E9%9D%A2.png" } }) {
        SCOPED_TRACE(c.target);
        server.reply("GET", c.route,
            testing_support::reply(
                200, images::testing::textOf(images::testing::pngOf(QSize(40, 40), QColor(0xD0, 0x20, 0x30)))));
        // The server is shared by both cases and keeps counting: the first case starts at 0 and
        // ends at 2, the second starts at 2 and ends at 4.
        const std::size_t before = server.requests().size();
        const auto root = showJacketAt(server.url(c.target));
        ASSERT_TRUE(root);
        auto* picture = root->findChild<QQuickItem*>(QStringLiteral("jacketImage"));
        auto* tone = root->findChild<djmax::ui::JacketTone*>(QStringLiteral("tone"));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(tone, nullptr);

        // Status 2 is Image.Loading. Waiting for it to end, and not for Ready, lets a failed load
        // show at once in the next check instead of after the full timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() != 2; }, 10'000));
        EXPECT_EQ(picture->property("status").toInt(), 1) << "Image.Ready";
        EXPECT_EQ(picture->property("sourceSize").toSize(), QSize(40, 40));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tone->work()->busy(); }, 10'000));
        // The picture is a single flat colour, so scaling it down for the tone cannot shift the
        // result and an exact comparison holds.
        EXPECT_EQ(tone->tone(), QColor(0xD0, 0x20, 0x30));

        // One fetch for the picture and one for the tone's small copy, both of the same spelling.
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 2);
        for (std::size_t i = before; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].target, c.sent);
        }
    }
}

TEST_F(JacketImages, PlainHttpIsRefusedForPictureAndTone)
{
    // A server of its own without TLS, since the fixture's server speaks HTTPS. It would answer
    // with a valid picture, so a failure below comes from the scheme and not from the content.
    LoopbackServer plain { Transport::Http };
    plain.reply("GET", "/j/1.png",
        testing_support::reply(200, images::testing::textOf(images::testing::pngOf(QSize(8, 8), Qt::red))));
    const auto root = showJacketAt(plain.url("/j/1.png"));
    ASSERT_TRUE(root);
    auto* picture = root->findChild<QQuickItem*>(QStringLiteral("jacketImage"));
    auto* tone = root->findChild<djmax::ui::JacketTone*>(QStringLiteral("tone"));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(tone, nullptr);

    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 3; }, 10'000)) << "Image.Error";
    // hasTone() is also false while the work still runs, so the check means something only once
    // the work has ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tone->work()->busy(); }, 10'000));
    EXPECT_FALSE(tone->hasTone());
    // No request arrived at all, so the refusal happens before anything is sent.
    EXPECT_TRUE(plain.requests().empty());
}

} // namespace
} // namespace app
