#include "app/JacketImageProvider.h"

#include "core/async/Dispatchers.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/qt/PumpUntil.h"
#include "ui/images/ImageFixtures.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <latch>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using testing_support::LoopbackServer;
using testing_support::Transport;
class JacketProvider : public ::testing::Test {
protected:
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    LoopbackServer server { Transport::Https };
    images::ImageLoaders loaders { images::testing::loopbackLoaderFactory() };
    JacketImageProvider provider { loaders, [](std::exception_ptr) {} };

    /// Asks for `url` as QML would and waits for the response to finish.
    std::unique_ptr<QQuickImageResponse> request(const std::string& url, QSize size)
    {
        const QString id = QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(url)));
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
        bool finished = false;
        QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(), [&] { finished = true; });
        EXPECT_TRUE(testing_support::pumpUntil([&] { return finished; }, std::chrono::seconds(10)));
        return response;
    }
};

TEST_F(JacketProvider, DeliversTheImageAtTheRequestedSizeOffTheUiThread)
{
    server.reply("GET", "/j/1.png",
        testing_support::reply(200, images::testing::textOf(images::testing::pngOf(QSize(40, 20), Qt::red))));
    const auto response = request(server.url("/j/1.png?v=2"), QSize(12, 12));

    EXPECT_TRUE(response->errorString().isEmpty()) << qPrintable(response->errorString());
    const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image().size(), QSize(12, 6));
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests().front().target, "/j/1.png?v=2") << "the address arrives whole, query included";
}

TEST_F(JacketProvider, AFailedLoadFinishesWithAnError)
{
    server.reply("GET", "/gone.png", testing_support::reply(404));
    const auto response = request(server.url("/gone.png"), QSize());

    EXPECT_FALSE(response->errorString().isEmpty());
}

TEST_F(JacketProvider, ACancelledRequestStillFinishes)
{
    server.reply("GET", "/slow.png", testing_support::reply(200, "x").afterDelay(std::chrono::seconds(5)));
    const QString id = QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(server.url("/slow.png"))));
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize()));
    bool finished = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(), [&] { finished = true; });
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(10)));
    response->cancel();

    EXPECT_TRUE(testing_support::pumpUntil([&] { return finished; }, std::chrono::seconds(10)));
    EXPECT_FALSE(response->errorString().isEmpty());
    server.stop();
}

// A load cancelled while it still waits for a worker never runs; its response must finish all the
// same, or the engine, which deletes a response only once it has finished, keeps it forever.
TEST_F(JacketProvider, ARequestCancelledBeforeItsLoadStartsStillFinishes)
{
    constexpr std::ptrdiff_t kIoWorkers = 64;
    std::latch allBusy(kIoWorkers);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (std::ptrdiff_t i = 0; i < kIoWorkers; ++i) {
        core::Dispatchers::io().post([&allBusy, released] {
            allBusy.count_down();
            released.wait();
        });
    }
    allBusy.wait();
    const QString id = QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(server.url("/j/1.png"))));
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize()));
    bool finished = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(), [&] { finished = true; });
    response->cancel();
    release.set_value();

    EXPECT_TRUE(testing_support::pumpUntil([&] { return finished; }, std::chrono::seconds(10)));
    EXPECT_FALSE(response->errorString().isEmpty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(JacketProvider, HandsTheOutcomeOverOnTheThreadThatAskedForIt)
{
    server.reply("GET", "/j/1.png",
        testing_support::reply(200, images::testing::textOf(images::testing::pngOf(QSize(4, 4), Qt::red))));
    // Qt asks on its image reader thread and keeps the response there.
    QThread reader;
    reader.start();
    auto* onReader = new QObject;
    onReader->moveToThread(&reader);
    QQuickImageResponse* response = nullptr;
    std::atomic<QThread*> finishedOn = nullptr;
    const QString id = QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(server.url("/j/1.png"))));
    QMetaObject::invokeMethod(
        onReader,
        [&] {
            response = provider.requestImageResponse(id, QSize());
            QObject::connect(
                response, &QQuickImageResponse::finished, response,
                [&finishedOn] { finishedOn = QThread::currentThread(); }, Qt::DirectConnection);
        },
        Qt::BlockingQueuedConnection);

    EXPECT_TRUE(testing_support::pumpUntil([&] { return finishedOn.load() != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(finishedOn.load(), &reader);

    QMetaObject::invokeMethod(
        onReader,
        [&] {
            delete response;
            delete onReader;
        },
        Qt::BlockingQueuedConnection);
    reader.quit();
    reader.wait();
}

constexpr int kPictures = 6;

// Six pictures whose addresses change with `round`, so each new round cancels what is in flight.
constexpr const char* kPictureWall = R"(
import QtQuick
Item {
    id: root
    property string base
    property int round: 0
    Repeater {
        model: 6
        Image {
            required property int index
            objectName: "picture"
            asynchronous: true
            source: "image://jackets/" + encodeURIComponent(root.base + "/j/" + index + ".png?r=" + root.round)
        }
    }
}
)";

/// Engines as the app has them, each with its own image reader thread, showing pictures whose
/// sources change while their loads are still running.
class JacketProviderUnderQml : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < kPictures; ++i) {
            // Unequal delays, so loads end in every order against the cancels.
            server.reply("GET", "/j/" + std::to_string(i) + ".png",
                testing_support::reply(200, images::testing::textOf(images::testing::pngOf(QSize(8, 8), Qt::red)))
                    .afterDelay(std::chrono::milliseconds(3 * i)));
        }
    }

    /// A new engine with the provider, showing the wall; null (failing the test) when it does not load.
    QQuickItem* show()
    {
        auto& engine = engines.emplace_back(std::make_unique<QQmlEngine>());
        engine->addImageProvider(QStringLiteral("jackets"),
            new JacketImageProvider(loaders(), [escaped = escaped](std::exception_ptr) { ++*escaped; }));
        QQmlComponent component(engine.get());
        component.setData(kPictureWall, QUrl(QStringLiteral("qrc:/PictureWall.qml")));
        QObject* created = component.createWithInitialProperties(
            { { QStringLiteral("base"), QString::fromStdString(server.baseUrl()) } });
        EXPECT_NE(created, nullptr) << component.errorString().toStdString();
        auto* root = qobject_cast<QQuickItem*>(created);
        if (root != nullptr) {
            root->setParent(engine.get());
        }
        return root;
    }

    /// Loads that were cancelled at the end still run on workers when the test is over, so the
    /// loaders live as long as the process, as the app's do.
    static images::ImageLoaders& loaders()
    {
        static auto* kept = new images::ImageLoaders(images::testing::loopbackLoaderFactory());
        return *kept;
    }

    LoopbackServer server { Transport::Https };
    std::shared_ptr<std::atomic<int>> escaped = std::make_shared<std::atomic<int>>(0);
    std::vector<std::unique_ptr<QQmlEngine>> engines;
};

TEST_F(JacketProviderUnderQml, PicturesCancelledInFlightStillLetTheLastSourcesLoad)
{
    std::vector<QQuickItem*> walls;
    for (int i = 0; i < 3; ++i) {
        walls.push_back(show());
        ASSERT_NE(walls.back(), nullptr);
    }
    for (int round = 1; round <= 40; ++round) {
        for (QQuickItem* wall : walls) {
            wall->setProperty("round", round);
        }
        QTest::qWait(1 + round % 4);
    }

    const auto pictures = [&] {
        std::vector<QQuickItem*> found;
        for (QQuickItem* wall : walls) {
            // Repeater delegates hang in the item tree only.
            for (QQuickItem* child : wall->childItems()) {
                if (child->objectName() == QStringLiteral("picture")) {
                    found.push_back(child);
                }
            }
        }
        return found;
    }();
    ASSERT_EQ(pictures.size(), 3U * kPictures);
    for (QQuickItem* picture : pictures) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() != 2; }, 10'000));
        EXPECT_EQ(picture->property("status").toInt(), 1) << "Image.Ready";
    }

    // A last round goes out and the engines go with their loads still running.
    for (QQuickItem* wall : walls) {
        wall->setProperty("round", 41);
    }
    QTest::qWait(2);
    engines.clear();
    QTest::qWait(5);
    EXPECT_EQ(escaped->load(), 0);
}

} // namespace
} // namespace app
