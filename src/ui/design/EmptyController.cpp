/*
 * Keeps a panel's message and works out its icon afresh at each read; the icon is never stored, so
 * textChanged is enough to refresh both properties.
 */
#include "ui/design/EmptyController.h"

#include "ui/design/EmptyIcon.h"

#include <string_view>

namespace design {

EmptyController::EmptyController(QObject* parent)
    : QObject(parent)
{
}

void EmptyController::setText(const QString& text)
{
    if (text != text_) {
        text_ = text;
        Q_EMIT textChanged();
    }
}

QString EmptyController::icon() const
{
    const std::string_view icon = emptyIcon(text_.toStdString());
    return QString::fromUtf8(icon.data(), static_cast<qsizetype>(icon.size()));
}

} // namespace design
