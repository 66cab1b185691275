/*
 * Holds a sheet's size and its two-stage life: `opened` ends as soon as closing begins, `present`
 * only when the exit motion reports 0 through progressed(). The popup then calls hidden(), which
 * hands the focus back. User closes, drags included, go through dismiss().
 */
#include "ui/design/SheetController.h"

#include <algorithm>

namespace design {

qreal sheetHeight(qreal contentHeight, qreal maximumHeight, qreal availableHeight)
{
    qreal height = std::max<qreal>(contentHeight, 0);
    if (maximumHeight > 0) {
        height = std::min(height, maximumHeight);
    }
    // With content 900, a cap of 600 and 500 available, the height goes from 900 to 600 to 452.
    // With less than 48 available it is 0.
    return std::min(height, std::max<qreal>(availableHeight - kSheetTopGap, 0));
}

bool sheetDragCloses(qreal offset, qreal height, qreal velocity)
{
    constexpr qreal flingVelocity = 1000;
    // For a height of 300, an offset of 100 stays open and 101 closes. A fling without a downward
    // offset never closes.
    return offset > 0 && (offset * 3 > height || velocity > flingVelocity);
}

SheetController::SheetController(QObject* parent)
    : QObject(parent)
{
}

void SheetController::setContentHeight(qreal height)
{
    if (height != contentHeight_) {
        contentHeight_ = height;
        Q_EMIT heightChanged();
    }
}

void SheetController::setMaximumHeight(qreal height)
{
    if (height != maximumHeight_) {
        maximumHeight_ = height;
        Q_EMIT heightChanged();
    }
}

void SheetController::setAvailableHeight(qreal height)
{
    if (height != availableHeight_) {
        availableHeight_ = height;
        Q_EMIT heightChanged();
    }
}

qreal SheetController::height() const
{
    return sheetHeight(contentHeight_, maximumHeight_, availableHeight_);
}

bool SheetController::scrolls() const
{
    // The half-unit margin keeps a rounding difference from making the content scroll.
    return contentHeight_ > height() + 0.5;
}

void SheetController::open(QQuickItem* focusBefore)
{
    // While the exit motion runs, the focus item from the first opening is still remembered and
    // must not be overwritten.
    if (!present_) {
        focus_.remember(focusBefore);
    }
    setPresent(true);
    setOpened(true);
}

void SheetController::close()
{
    setOpened(false);
}

void SheetController::closeNow()
{
    setOpened(false);
    setPresent(false);
}

void SheetController::setDismissible(bool dismissible)
{
    if (dismissible != dismissible_) {
        dismissible_ = dismissible;
        Q_EMIT dismissibleChanged();
    }
}

void SheetController::dismiss()
{
    if (!opened_ || !dismissible_) {
        return;
    }
    // Closed before the signal, so handlers of dismissed() already see `opened` as false.
    close();
    Q_EMIT dismissed();
}

void SheetController::progressed(qreal progress)
{
    // A progress of 0 also occurs as a sheet starts to come in; only a closed one may leave.
    if (!opened_ && progress <= 0) {
        setPresent(false);
    }
}

void SheetController::hidden()
{
    // Reopened before the popup had finished going: it stays, and so does the remembered item.
    if (present_) {
        return;
    }
    focus_.restore();
}

bool SheetController::dragEnded(qreal offset, qreal velocity)
{
    if (!opened_ || !dismissible_ || !sheetDragCloses(offset, height(), velocity)) {
        return false;
    }
    dismiss();
    return true;
}

void SheetController::setOpened(bool opened)
{
    if (opened != opened_) {
        opened_ = opened;
        Q_EMIT openedChanged();
    }
}

void SheetController::setPresent(bool present)
{
    if (present != present_) {
        present_ = present;
        Q_EMIT presentChanged();
    }
}

} // namespace design
