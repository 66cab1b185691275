#include "osu/ui/history/HistoryController.h"

#include "osu/ui/history/HistoryItems.h"
#include "osu/ui/history/OsuHistoryTexts.h"

#include "osu/engine/OsuToolbox.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/KeyedListModel.h"
#include "ui/room/RoomView.h"

#include <QPointer>

namespace osu::ui {

HistoryController::HistoryController(
    std::shared_ptr<engine::OsuToolbox> toolbox, ::ui::room::RoomView& view, QObject* parent)
    : QObject(parent)
    , toolbox_(std::move(toolbox))
    , view_(view)
    , items_(new design::KeyedListModel(this))
    , shown_(toolbox_->history().value())
{
    items_->apply(historyItems(shown_));
    const QPointer<HistoryController> self(this);
    feed_ = toolbox_->history().subscribe(
        core::Dispatchers::main(), [self](const std::vector<engine::HistoryEntry>& entries) {
            if (self) {
                self->shown_ = entries;
                self->items_->apply(historyItems(self->shown_));
            }
        });
}

HistoryController::~HistoryController() = default;

void HistoryController::askClear()
{
    if (shown_.empty()) {
        return;
    }
    question_ = OsuHistoryTexts::clearWarning(static_cast<qsizetype>(shown_.size()));
    setConfirming(true);
}

void HistoryController::cancelClear()
{
    setConfirming(false);
}

void HistoryController::confirmClear()
{
    if (!confirming_) {
        return;
    }
    // The question goes first; the history empties after it.
    setConfirming(false);
    toolbox_->clearHistory();
}

void HistoryController::open(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) {
        return;
    }
    // A copy: showing the entry changes nothing here, but the list it came from may go.
    const engine::HistoryEntry entry = shown_[static_cast<std::size_t>(index)];
    toolbox_->showHistoryEntry(entry);
    view_.go(QStringLiteral("analysis"));
}

void HistoryController::setConfirming(bool confirming)
{
    if (confirming != confirming_) {
        confirming_ = confirming;
        Q_EMIT confirmingChanged();
    }
}

} // namespace osu::ui
