#include "ui/design/RefreshMessageController.h"

#include "ui/design/RefreshMessageText.h"

#include <string_view>

namespace design {

namespace {

[[nodiscard]] QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

RefreshMessageController::RefreshMessageController(QObject* parent)
    : QObject(parent)
{
}

void RefreshMessageController::setMessage(const QString& message)
{
    if (message != message_) {
        message_ = message;
        Q_EMIT changed();
    }
}

void RefreshMessageController::setFailed(bool failed)
{
    if (failed != failed_) {
        failed_ = failed;
        Q_EMIT changed();
    }
}

QString RefreshMessageController::text() const
{
    return fromView(refreshMessageText(message_.toStdString()));
}

QString RefreshMessageController::actionLabel() const
{
    return fromView(refreshActionLabel(message_.toStdString()));
}

QString RefreshMessageController::icon() const
{
    return failed_ ? QStringLiteral("filled/warning_amber") : QStringLiteral("filled/check_circle");
}

} // namespace design
