/*
 * Checks how a file is shown to the user: first by a D-Bus call to the file manager, then, if
 * nobody answers, by opening the containing folder. A fake file manager serves the call over a
 * private peer connection, so no session bus is needed. The reveal blocks on a worker thread while
 * the main thread runs the event loop that lets the fake reply. The last test swaps in small shell
 * scripts as the folder opener to check how their exit codes are read.
 */
#include "ui/export/desktop/FileManagerReveal.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServer>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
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
        // A private peer has no bus to vouch for it, so the server accepts a client that gives no
        // identity.
        server_.setAnonymousAuthenticationAllowed(true);
        connect(&server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& connection) {
            // The connection is kept as a member so that it stays open after this handler returns;
            // the object is then registered on it at the path the reveal calls.
            serverSide_ = connection;
            serverSide_->registerObject(
                QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportAllSlots);
        });
        // The new-connection signal arrives through the event loop, so the constructor pumps until
        // the object is registered. A call made sooner would find nothing at that path.
        QDBusConnection::connectToPeer(server_.address(), kClient);
        (void)pumpUntil([this] { return serverSide_.has_value(); });
    }

    // The connection name is shared by all instances, so it has to be released before the next
    // fake connects under it.
    ~FakeFileManager() override { QDBusConnection::disconnectFromPeer(kClient); }

    [[nodiscard]] static QDBusConnection client() { return QDBusConnection(kClient); }

    QStringList shown;
    // Starts as a value the call would not send, so an empty string afterwards proves that the
    // argument arrived.
    QString startupId = QStringLiteral("unset");

public Q_SLOTS:
    // Returning normally sends an empty reply, which counts as success. The error reply stands in
    // for a desktop without a file manager and leaves the recorded values alone.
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
    // Called on the main thread, the reveal would wait for a reply that the same thread has to
    // produce. Capturing by reference is fine because get() below waits for the worker to finish.
    auto result = std::async(std::launch::async, [&reveal, &file] { return reveal(file); });
    EXPECT_TRUE(pumpUntil([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return result.get();
}

TEST(FileManagerReveal, AsksTheFileManagerToShowTheFile)
{
    FakeFileManager fileManager(true);
    ASSERT_TRUE(FakeFileManager::client().isConnected());
    std::atomic<int> opened = 0;
    // The opener would report success, so the count staying at zero is what shows that the
    // fallback was not used.
    const FileManagerReveal reveal(FakeFileManager::client(), [&opened](const QUrl&) { return ++opened > 0; });

    EXPECT_TRUE(revealOnWorker(reveal, "/tmp/cache/shared/qz-b100 x.png"));
    // The path is sent as a file URL, with the space encoded as %20.
    EXPECT_EQ(fileManager.shown, QStringList { QStringLiteral("file:///tmp/cache/shared/qz-b100%20x.png") });
    EXPECT_EQ(fileManager.startupId, QString());
    EXPECT_EQ(opened, 0);
}

TEST(FileManagerReveal, OpensTheFolderWhenNoFileManagerAnswers)
{
    FakeFileManager fileManager(false);
    // Empty until the opener is called, which tells "not asked" from "asked with an empty URL".
    std::optional<QUrl> opened;
    const FileManagerReveal reveal(FakeFileManager::client(), [&opened](const QUrl& folder) {
        opened = folder;
        return true;
    });
    EXPECT_TRUE(revealOnWorker(reveal, "/tmp/cache/shared/a.png"));
    EXPECT_EQ(opened, QUrl::fromLocalFile(QStringLiteral("/tmp/cache/shared")));

    // With no connection and an opener that refuses, both ways fail and the reveal answers false.
    const FileManagerReveal nothing(
        QDBusConnection(QStringLiteral("not-connected")), [](const QUrl&) { return false; });
    EXPECT_FALSE(revealOnWorker(nothing, "/tmp/a.png"));
}

/// A folder opener of the test's own: a script that records what it was asked to open and ends
/// with `exitCode`, saying on stderr what xdg-open says when it has no way to open a folder.
std::filesystem::path openerScript(const testing_support::TempDir& root, const std::string& name, int exitCode)
{
    const std::filesystem::path script = root / name;
    std::ofstream out(script);
    // The script writes its first argument to a file beside itself, named after the script with
    // ".asked" added.
    out << "#!/bin/sh\necho \"$1\" > \"$0.asked\"\n";
    if (exitCode != 0) {
        out << "echo 'xdg-open: no method available for opening' >&2\n";
    }
    out << "exit " << exitCode << "\n";
    // Closed explicitly because Linux refuses to execute a file that is still open for writing,
    // and so that the full text is on disk.
    out.close();
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Starting the opener is not showing the folder: only an opener that ended well showed it.
TEST(FileManagerReveal, TheOpenerShowedTheFolderOnlyWhenItEndedWell)
{
    core::QtMainDispatcher main;
    const core::ScopedMainDispatcher installed { main };
    const testing_support::TempDir root;
    const QDBusConnection noBus(QStringLiteral("not-connected"));
    struct Case {
        std::string name;
        std::optional<int> exitCode;
        bool shown;
    };
    // The case without an exit code names a program that was not written, so it cannot start at
    // all.
    for (const Case& c : { Case { "opens", 0, true }, Case { "no-method", 3, false }, Case { "missing", {}, false } }) {
        const std::filesystem::path program = c.exitCode ? openerScript(root, c.name, *c.exitCode) : root / c.name;
        const FileManagerReveal reveal(
            noBus, FileManagerReveal::openerProgram(QString::fromStdString(program.string())));
        EXPECT_EQ(revealOnWorker(reveal, root / "shared" / "a.png"), c.shown) << c.name;
        if (c.exitCode) {
            std::ifstream asked(program.string() + ".asked");
            std::string folder;
            std::getline(asked, folder);
            // The opener is handed the parent folder as a plain path, not a URL, even in the case
            // that then fails.
            EXPECT_EQ(folder, (root / "shared").string()) << c.name;
        }
    }
}

} // namespace
} // namespace ui

#include "FileManagerRevealTest.moc"
