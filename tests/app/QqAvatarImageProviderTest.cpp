/*
 * Asks the avatar image provider for pictures the way QML does and checks both the image it hands
 * back and the requests that reached the loopback HTTPS server behind it. A request runs from the
 * provider through its loader callback to the avatars and on to the server, while the test pumps
 * the event loop until the response reports that it has finished.
 */
#include "app/QqAvatarImageProvider.h"

#include "core/AuthorAvatarStore.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/ui/share/QqAvatars.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>

#include <chrono>
#include <memory>
#include <string>

namespace app {
namespace {

using testing_support::LoopbackServer;
using testing_support::Transport;

// The picture is 640 by 640, larger than the size the test asks for, so a 104 by 104 result shows
// that it was scaled.
std::string qqAvatarPng()
{
    QImage image(640, 640, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The provider over the app's QQ avatars, whose service is a loopback server.
class QqAvatarProvider : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.reply("GET", "/g", testing_support::reply(200, qqAvatarPng(), { { "Content-Type", "image/png" } }));
    }

    /// Asks for `id` as QML would and waits for the response to finish.
    std::unique_ptr<QQuickImageResponse> request(const QString& id, QSize size)
    {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
        bool finished = false;
        // The connection is made after the request was started, so the wait relies on the finish
        // arriving later, through the event loop.
        QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(), [&] { finished = true; });
        EXPECT_TRUE(testing_support::pumpUntil([&] { return finished; }, std::chrono::seconds(20)));
        return response;
    }

    // Members are destroyed from the bottom up: the provider goes first, and the server the
    // avatars load from goes last.
    LoopbackServer server { Transport::Https };
    testing_support::TempDir temp;
    testing_support::TestClock clock;
    // Waits for its tasks when it goes, which Main may not do: it goes after Main is uninstalled.
    djmax::ui::QqAvatars avatars { server.baseUrl(), temp.path(),
        [] { return testing_support::loopbackClient(&core::configureAvatarClient); }, clock };
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    // The callback uses the avatars member, so the provider must be declared after it. Reported
    // exceptions are dropped here; the tests look at the response's error string instead.
    QqAvatarImageProvider provider { [this](const std::string& qq) { return avatars.load(qq, true); },
        [](std::exception_ptr) {} };
};

TEST_F(QqAvatarProvider, ServesThePlayersAvatarAtTheRequestedSize)
{
    const auto response = request(QStringLiteral("123456789"), QSize(104, 104));

    EXPECT_TRUE(response->errorString().isEmpty()) << qPrintable(response->errorString());
    // The caller owns the texture factory it gets from the response, hence the unique_ptr.
    const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image().size(), QSize(104, 104));
    ASSERT_EQ(server.requests().size(), 1U);
    // The number travels in the query of the request, so the full target is searched and not just
    // the path.
    EXPECT_NE(server.requests().front().target.find("nk=123456789"), std::string::npos);
}

TEST_F(QqAvatarProvider, ANumberWithoutAnAvatarFinishesWithAnErrorAndAsksNothing)
{
    // An id such as "12ab" has letters and "../1234" has path characters; the response must still
    // finish, with an error.
    for (const char* id : { "", "12ab", "../1234" }) {
        const auto response = request(QString::fromUtf8(id), QSize(104, 104));
        EXPECT_FALSE(response->errorString().isEmpty()) << id;
    }
    // Checked after the loop, so it covers the whole list: the ids are turned down before a
    // request leaves.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace app
