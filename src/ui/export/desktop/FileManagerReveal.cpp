#include "ui/export/desktop/FileManagerReveal.h"

#include "core/async/MainCall.h"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>

#include <utility>

namespace ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager that starts on demand needs a moment; one that never answers must not hold the share.
constexpr int kCallTimeoutMillis = 3000;

} // namespace

FileManagerReveal::FileManagerReveal(QDBusConnection bus, OpenFolder openFolder)
    : bus_(std::move(bus))
    , openFolder_(std::move(openFolder))
{
}

FileManagerReveal FileManagerReveal::standard()
{
    return FileManagerReveal(QDBusConnection::sessionBus(),
        [](const QUrl& folder) { return core::callOnMain([folder] { return QDesktopServices::openUrl(folder); }); });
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
