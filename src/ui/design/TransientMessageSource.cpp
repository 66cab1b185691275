/*
 * Turns the app-wide message channel into two properties that a QML bar can bind to. Once QML has
 * finished building the object, it creates a display loop whose callbacks call show() and hide(),
 * and these emit a signal only when a value really changes.
 */
#include "ui/design/TransientMessageSource.h"

#include "ui/design/PlatformUi.h"
#include "ui/design/TransientMessageLoop.h"
#include "ui/design/TransientMessages.h"

#include <QQmlEngine>

namespace design {

TransientMessageSource::TransientMessageSource(QObject* parent)
    : QObject(parent)
{
}

TransientMessageSource::~TransientMessageSource() = default;

QColor TransientMessageSource::barColor(bool dark) const
{
    return dark ? QColor(0x2A, 0x2A, 0x2A) : QColor(0x30, 0x30, 0x30);
}

void TransientMessageSource::componentComplete()
{
    // Only QML completes a component, so the engine is there; failures go where the app sends its own.
    loop_ = std::make_unique<TransientMessageLoop>(
        TransientMessages::shared(), PlatformUi::of(*qmlEngine(this))->failureHandler(),
        [this](const std::string& text) { show(QString::fromStdString(text)); }, [this] { hide(); });
}

void TransientMessageSource::show(const QString& text)
{
    // The text is set before shown_, so a bar that appears already holds the new words; a repeated
    // text emits nothing.
    if (text_ != text) {
        text_ = text;
        Q_EMIT textChanged();
    }
    if (!shown_) {
        shown_ = true;
        Q_EMIT shownChanged();
    }
}

void TransientMessageSource::hide()
{
    if (shown_) {
        shown_ = false;
        Q_EMIT shownChanged();
    }
}

} // namespace design
