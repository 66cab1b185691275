#include "ui/export/desktop/FileManagerReveal.h"

#include "core/async/Cancelled.h"
#include "core/async/Channel.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QDBusMessage>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <utility>

namespace ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager that starts on demand needs a moment; one that never answers must not hold the share.
constexpr int kCallTimeoutMillis = 3000;

} // namespace

FileManagerReveal::OpenFolder FileManagerReveal::openerProgram(const QString& program)
{
    return [program](const QUrl& folder) {
        const auto ended = std::make_shared<core::Channel<bool>>(1);
        core::Dispatchers::main().post([ended, program, folder] {
            auto* opener = new QProcess();
            opener->setProgram(program);
            opener->setArguments({ folder.toLocalFile() });
            // What it says when it fails ("no method available") is for the share's message to say.
            opener->setStandardOutputFile(QProcess::nullDevice());
            opener->setStandardErrorFile(QProcess::nullDevice());
            QObject::connect(
                opener, &QProcess::finished, opener, [ended, opener](int code, QProcess::ExitStatus status) {
                    ended->trySend(status == QProcess::NormalExit && code == 0);
                    opener->deleteLater();
                });
            QObject::connect(opener, &QProcess::errorOccurred, opener, [ended, opener](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    ended->trySend(false);
                    opener->deleteLater();
                }
            });
            opener->start();
        });
        try {
            return core::withTimeout(kCallTimeoutMillis, [&ended] { return ended->receive(); });
        } catch (const core::TimeoutCancelled&) {
            return true;
        }
    };
}

FileManagerReveal::FileManagerReveal(QDBusConnection bus, OpenFolder openFolder)
    : bus_(std::move(bus))
    , openFolder_(std::move(openFolder))
{
}

FileManagerReveal FileManagerReveal::standard()
{
    // Not QDesktopServices: it reports success once the opener has started, whatever it does then.
    return FileManagerReveal(QDBusConnection::sessionBus(), openerProgram(QStringLiteral("xdg-open")));
}

bool FileManagerReveal::operator()(const std::filesystem::path& file) const
{
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (bus_.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("ShowItems"));
        call << QStringList { url.toString(QUrl::FullyEncoded) } << QString();
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMillis);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
    }
    return openFolder_ && openFolder_(QUrl::fromLocalFile(QString::fromStdString(file.parent_path().string())));
}

} // namespace ui
