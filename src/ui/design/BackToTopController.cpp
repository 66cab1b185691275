/*
 * Derives the announced label from one flag, so a single signal serves both properties and writing
 * the same value again emits nothing.
 */
#include "ui/design/BackToTopController.h"

#include "ui/design/DesignTexts.h"

namespace design {

BackToTopController::BackToTopController(QObject* parent)
    : QObject(parent)
{
}

void BackToTopController::setShown(bool shown)
{
    if (shown != shown_) {
        shown_ = shown;
        Q_EMIT shownChanged();
    }
}

QString BackToTopController::label() const
{
    return shown_ ? DesignTexts::backToTop() : QString();
}

} // namespace design
