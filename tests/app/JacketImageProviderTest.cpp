#include "app/JacketImageProvider.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/LoopbackServer.h"
#include "support/qt/PumpUntil.h"
#include "ui/images/ImageFixtures.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QUrl>

#include <chrono>
#include <memory>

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

} // namespace
} // namespace app
