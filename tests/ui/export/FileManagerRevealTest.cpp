#include "ui/export/desktop/FileManagerReveal.h"

#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServer>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <future>
#include <optional>
#include <thread>

namespace ui {
namespace {

using testing_support::pumpUntil;

/// The file manager's ShowItems method over a private peer connection.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    explicit FakeFileManager(bool answers)
        : answers_(answers)
    {
        server_.setAnonymousAuthenticationAllowed(true);
        connect(&server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& connection) {
            serverSide_ = connection;
            serverSide_->registerObject(
                QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportAllSlots);
        });
        QDBusConnection::connectToPeer(server_.address(), kClient);
        (void)pumpUntil([this] { return serverSide_.has_value(); });
    }

    ~FakeFileManager() override { QDBusConnection::disconnectFromPeer(kClient); }

    [[nodiscard]] static QDBusConnection client() { return QDBusConnection(kClient); }

    QStringList shown;
    QString startupId = QStringLiteral("unset");

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startup)
    {
        if (!answers_) {
            sendErrorReply(QDBusError::ServiceUnknown, QStringLiteral("no file manager"));
            return;
        }
        shown = uris;
        startupId = startup;
    }

private:
    static inline const QString kClient = QStringLiteral("fake-file-manager-client");
    bool answers_;
    QDBusServer server_;
    std::optional<QDBusConnection> serverSide_;
};

/// Runs the reveal on a worker, as the platform does, while Main serves the fake.
bool revealOnWorker(const FileManagerReveal& reveal, const std::filesystem::path& file)
{
    auto result = std::async(std::launch::async, [&reveal, &file] { return reveal(file); });
    EXPECT_TRUE(pumpUntil([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return result.get();
}

TEST(FileManagerReveal, AsksTheFileManagerToShowTheFile)
{
    FakeFileManager fileManager(true);
    ASSERT_TRUE(FakeFileManager::client().isConnected());
    std::atomic<int> opened = 0;
    const FileManagerReveal reveal(FakeFileManager::client(), [&opened](const QUrl&) { return ++opened > 0; });

    EXPECT_TRUE(revealOnWorker(reveal, "/tmp/cache/shared/qz-b100 x.png"));
    EXPECT_EQ(fileManager.shown, QStringList { QStringLiteral("file:///tmp/cache/shared/qz-b100%20x.png") });
    EXPECT_EQ(fileManager.startupId, QString());
    EXPECT_EQ(opened, 0);
}

TEST(FileManagerReveal, OpensTheFolderWhenNoFileManagerAnswers)
{
    FakeFileManager fileManager(false);
    std::optional<QUrl> opened;
    const FileManagerReveal reveal(FakeFileManager::client(), [&opened](const QUrl& folder) {
        opened = folder;
        return true;
    });
    EXPECT_TRUE(revealOnWorker(reveal, "/tmp/cache/shared/a.png"));
    EXPECT_EQ(opened, QUrl::fromLocalFile(QStringLiteral("/tmp/cache/shared")));

    const FileManagerReveal nothing(
        QDBusConnection(QStringLiteral("not-connected")), [](const QUrl&) { return false; });
    EXPECT_FALSE(revealOnWorker(nothing, "/tmp/a.png"));
}

} // namespace
} // namespace ui

#include "FileManagerRevealTest.moc"
