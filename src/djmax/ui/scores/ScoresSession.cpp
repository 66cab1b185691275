#include "djmax/ui/scores/ScoresSession.h"

#include "djmax/domain/Record.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/DomainValues.h"

#include <exception>

namespace djmax::ui {

ScoresSession::ScoresSession(QObject* parent)
    : QObject(parent)
{
}

void ScoresSession::setState(ScoresState state)
{
    state_ = std::move(state);
    rebuild();
    Q_EMIT stateChanged();
}

void ScoresSession::setStatsActive(bool active)
{
    if (statsActive_ != active) {
        statsActive_ = active;
        rebuild();
        Q_EMIT activeChanged();
    }
}

void ScoresSession::setGrowthActive(bool active)
{
    if (growthActive_ != active) {
        growthActive_ = active;
        rebuild();
        Q_EMIT activeChanged();
    }
}

void ScoresSession::rebuild()
{
    // The builders catch the domain's failures; a repeated key is all that apply can refuse, and the
    // builders list every key once, so a refusal keeps the previous rows rather than ending the slot.
    try {
        scores_.apply(pages_.scores(state_));
        if (statsActive_) {
            stats_.apply(pages_.stats(state_));
        }
        if (growthActive_) {
            growth_.apply(pages_.growth(state_));
        }
    } catch (const std::exception&) {
    }
}

template <class Call> void ScoresSession::act(Call call)
{
    try {
        call();
    } catch (const std::exception&) {
        // The room reports its own failures; a tap never ends the event loop.
    }
}

void ScoresSession::open(const QVariant& record)
{
    if (const Record* value = domainValue<Record>(record); value != nullptr && actions_.open) {
        act([&] { actions_.open(*value); });
    }
}

void ScoresSession::openFromStats(const QVariant& record, const QVariant& song)
{
    const Record* value = domainValue<Record>(record);
    const Song* chosen = domainValue<Song>(song);
    if (value != nullptr && chosen != nullptr && actions_.openSong) {
        act([&] { actions_.openSong(*chosen, value->pattern); });
    }
}

void ScoresSession::selectBoardTab(const QString& tab)
{
    if (actions_.boardTab) {
        act([&] { actions_.boardTab(tab.toStdString()); });
    }
}

void ScoresSession::toggleSort(bool isNew, bool ascending)
{
    if (actions_.sort) {
        act([&] { actions_.sort(isNew, !ascending); });
    }
}

void ScoresSession::retry()
{
    if (actions_.retry) {
        act([&] { actions_.retry(); });
    }
}

void ScoresSession::changeMode(int button)
{
    if (actions_.changeMode) {
        act([&] { actions_.changeMode(button); });
    }
}

void ScoresSession::selectSubPage(const QString& subPage)
{
    if (actions_.subPage) {
        act([&] { actions_.subPage(subPage.toStdString()); });
    }
}

void ScoresSession::next()
{
    if (actions_.advance && !state_.recommendationBusy) {
        act([&] { actions_.advance(false); });
    }
}

void ScoresSession::skip()
{
    if (actions_.advance && !state_.recommendationBusy) {
        act([&] { actions_.advance(true); });
    }
}

void ScoresSession::choose(int index)
{
    if (actions_.choose) {
        act([&] { actions_.choose(index); });
    }
}

void ScoresSession::storeGoal(const QString& user, int button, const QVariant& goal)
{
    bool ok = false;
    const qint64 player = user.toLongLong(&ok);
    if (!ok || !actions_.storeGoal) {
        return;
    }
    std::optional<double> value;
    if (goal.isValid() && !goal.isNull()) {
        value = goal.toDouble();
    }
    act([&] { actions_.storeGoal(player, button, value); });
}

void ScoresSession::openRoute(const QString& route)
{
    if (actions_.openRoute) {
        act([&] { actions_.openRoute(route.toStdString()); });
    }
}

void ScoresSession::toggleRadar()
{
    if (actions_.radarExpanded) {
        act([&] { actions_.radarExpanded(!state_.radarExpanded); });
    }
}

void ScoresSession::selectPack(const QString& pack)
{
    if (actions_.packFilter) {
        act([&] { actions_.packFilter(pack.toStdString()); });
    }
}

void ScoresSession::selectDifficulty(const QString& difficulty)
{
    if (actions_.difficultyFilter) {
        act([&] { actions_.difficultyFilter(difficulty.toStdString()); });
    }
}

} // namespace djmax::ui
