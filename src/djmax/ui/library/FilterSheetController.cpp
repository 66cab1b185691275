/*
 * Holds the range texts being typed apart from the library's filter until apply parses and stores
 * them. Data flows back through LibraryState's changed signal: follow compares the filter's bounds
 * with those the texts were last filled from, and either starts over with reset or refreshes only
 * the pack rows. Null state is allowed throughout and stands for no bounds and no packs.
 */
#include "djmax/ui/library/FilterSheetController.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/library/RangeTexts.h"
#include "djmax/ui/widgets/CatalogPacks.h"

namespace djmax::ui {

namespace {

QString boundOf(const QVariant& bound)
{
    return bound.isValid() ? QString::fromStdString(boundText(bound.toDouble())) : QString();
}

} // namespace

FilterSheetController::FilterSheetController(QObject* parent)
    : QObject(parent)
{
}

void FilterSheetController::setState(LibraryState* state)
{
    if (state_ == state) {
        return;
    }
    // The old state is dropped first, otherwise its changes would go on driving this sheet.
    disconnect(connection_);
    state_ = state;
    if (state_ != nullptr) {
        connection_ = connect(state_, &LibraryState::changed, this, &FilterSheetController::follow);
    }
    Q_EMIT stateChanged();
    reset();
}

void FilterSheetController::setMinText(const QString& text)
{
    if (minText_ != text) {
        minText_ = text;
        Q_EMIT textsChanged();
    }
}

void FilterSheetController::setMaxText(const QString& text)
{
    if (maxText_ != text) {
        maxText_ = text;
        Q_EMIT textsChanged();
    }
}

bool FilterSheetController::rateInvalid() const
{
    // The qualified name reaches the free function, since the plain name would find this member,
    // which takes no arguments.
    return djmax::ui::rateInvalid(minText_.toStdString(), maxText_.toStdString());
}

bool FilterSheetController::canApply() const
{
    return rateRange(minText_.toStdString(), maxText_.toStdString()).has_value();
}

QString FilterSheetController::rangeNote() const
{
    return rateInvalid() ? LibraryTexts::rateRangeInvalid() : LibraryTexts::rateRangeHint();
}

// Rebuilds every row, with the check marks read from the filter. Lacking a state, source or
// catalog, the list becomes empty.
void FilterSheetController::refreshPacks()
{
    QList<design::KeyedItem> rows;
    if (state_ != nullptr && state_->source() != nullptr && state_->source()->data().catalog) {
        const QStringList chosen = state_->filterPacks();
        for (const Pack* pack : distinctPacks(&state_->source()->data().catalog->get())) {
            const QString code = QString::fromStdString(pack->dlcCode);
            rows.append({ code, QStringLiteral("pack"),
                QVariantMap { { QStringLiteral("code"), code },
                    { QStringLiteral("name"), QString::fromStdString(pack->dlcName) },
                    { QStringLiteral("checked"), chosen.contains(code) } } });
        }
    }
    packs_.apply(rows);
}

void FilterSheetController::reset()
{
    // These remember the bounds behind the texts, not what was typed, so follow can tell a new
    // range from any other filter change.
    shownMin_ = state_ != nullptr ? state_->rateMin() : QVariant();
    shownMax_ = state_ != nullptr ? state_->rateMax() : QVariant();
    minText_ = boundOf(shownMin_);
    maxText_ = boundOf(shownMax_);
    Q_EMIT textsChanged();
    refreshPacks();
}

void FilterSheetController::follow()
{
    // Typed texts stay while other parts of the filter change; new bounds rewrite them.
    if (state_->rateMin() != shownMin_ || state_->rateMax() != shownMax_) {
        reset();
        return;
    }
    refreshPacks();
}

bool FilterSheetController::apply()
{
    const auto range = rateRange(minText_.toStdString(), maxText_.toStdString());
    if (!range || state_ == nullptr) {
        return false;
    }
    state_->applyRange(range->first, range->second);
    return true;
}

void FilterSheetController::clearRange()
{
    // The texts are emptied here because follow rewrites them only when the bounds change. A typed
    // but never applied "95" would otherwise stay, as the filter had no bound to lose.
    minText_.clear();
    maxText_.clear();
    Q_EMIT textsChanged();
    if (state_ != nullptr) {
        state_->clearRange();
    }
}

void FilterSheetController::clearAll()
{
    minText_.clear();
    maxText_.clear();
    Q_EMIT textsChanged();
    if (state_ != nullptr) {
        state_->clearFilter();
    }
}

} // namespace djmax::ui
