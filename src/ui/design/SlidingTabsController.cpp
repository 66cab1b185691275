/*
 * Answers a segmented control's layout questions from three inputs: options, selection and width.
 * Nothing is cached: results are worked out on each read, and layoutChanged tells QML to read them
 * again. The geometry comes from motion::SlidingTabsLayout; this code looks up the option maps and
 * converts colours.
 */
#include "ui/design/SlidingTabsController.h"

#include "ui/design/Palette.h"
#include "ui/design/QtColor.h"
#include "ui/motion/Oklab.h"
#include "ui/motion/SlidingTabsLayout.h"

#include <algorithm>

namespace design {

namespace {

[[nodiscard]] bool present(const QVariant& value)
{
    // A missing key gives an invalid variant and a QML null gives a null one; both count as
    // absent.
    return value.isValid() && !value.isNull();
}

} // namespace

SlidingTabsController::SlidingTabsController(QObject* parent)
    : QObject(parent)
{
}

void SlidingTabsController::setOptions(const QVariantList& options)
{
    // Stored and announced without comparing, so setting an equal list still makes bindings read
    // again.
    options_ = options;
    Q_EMIT layoutChanged();
}

void SlidingTabsController::setSelected(const QVariant& selected)
{
    selected_ = selected;
    Q_EMIT layoutChanged();
}

void SlidingTabsController::setWidth(qreal width)
{
    if (width != width_) {
        width_ = width;
        Q_EMIT layoutChanged();
    }
}

int SlidingTabsController::selectedIndex() const
{
    for (qsizetype i = 0; i < options_.size(); ++i) {
        // The first match wins when two options share a value.
        if (options_.at(i).toMap().value(QStringLiteral("value")) == selected_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SlidingTabsController::segments() const
{
    return std::max(static_cast<int>(options_.size()), 1);
}

qreal SlidingTabsController::segmentWidth() const
{
    // Passes the true count, so 0 reaches the layout for an empty list although segments() then
    // says 1.
    return motion::SlidingTabsLayout::segmentWidth(width_, static_cast<int>(options_.size()));
}

qreal SlidingTabsController::gap() const
{
    return motion::SlidingTabsLayout::kGapDp;
}

qreal SlidingTabsController::height() const
{
    // One option with a sub-label is enough to change the height of the whole control.
    const bool anySubLabel = std::any_of(options_.begin(), options_.end(),
        [](const QVariant& option) { return present(option.toMap().value(QStringLiteral("sub"))); });
    return motion::SlidingTabsLayout::height(anySubLabel);
}

qreal SlidingTabsController::indicatorX(qreal position) const
{
    return motion::SlidingTabsLayout::indicatorX(segmentWidth(), position);
}

qreal SlidingTabsController::coverage(qreal position, int index) const
{
    return motion::SlidingTabsLayout::coverage(position, index);
}

QColor SlidingTabsController::labelColor(const QColor& base, qreal coverage) const
{
    return toQColor(motion::lerpColor(fromQColor(base), kOnAccent, static_cast<float>(coverage)));
}

} // namespace design
