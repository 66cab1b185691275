/*
 * Forwards save and share requests from QML to four installed operations and holds the message of
 * the last one. It starts no work itself: an operation runs its task on the shared work object and
 * reports through setMessage(), which notifies QML.
 */
#include "ui/export/B100Actions.h"

#include "ui/room/ScreenWork.h"

#include <utility>

namespace ui {

B100Actions::B100Actions(core::Scope& scope, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    // Each operation words its own failures as the message; what escapes one is a bug.
    , work_(new ::ui::room::ScreenWork(scope, {}, std::move(report), this))
{
}

B100Actions::~B100Actions() = default;

QString B100Actions::messageText() const
{
    return message_ ? QString::fromStdString(*message_) : QString();
}

void B100Actions::setMessage(std::optional<std::string> message)
{
    // An equal message, or none after none, emits no signal, so bindings are not evaluated again.
    if (message_ == message) {
        return;
    }
    message_ = std::move(message);
    Q_EMIT messageChanged();
}

void B100Actions::install(
    BytesOperation saveBytes, BytesOperation shareBytes, FileOperation saveFile, FileOperation shareFile)
{
    saveBytes_ = std::move(saveBytes);
    shareBytes_ = std::move(shareBytes);
    saveFile_ = std::move(saveFile);
    shareFile_ = std::move(shareFile);
}

void B100Actions::saveBytes(const QByteArray& png)
{
    // Calling an empty std::function would throw, so a request before install() is dropped.
    if (saveBytes_) {
        saveBytes_(png);
    }
}

void B100Actions::shareBytes(const QByteArray& png)
{
    if (shareBytes_) {
        shareBytes_(png);
    }
}

void B100Actions::saveFile(const QString& path)
{
    if (saveFile_) {
        saveFile_(path.toStdString());
    }
}

void B100Actions::shareFile(const QString& path)
{
    if (shareFile_) {
        shareFile_(path.toStdString());
    }
}

} // namespace ui
