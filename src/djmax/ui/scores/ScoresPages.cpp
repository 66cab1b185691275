#include "djmax/ui/scores/ScoresPages.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "core/Failure.h"
#include "core/text/Whitespace.h"
#include "djmax/data/AppData.h"
#include "djmax/ui/scores/GoalPanel.h"
#include "djmax/ui/scores/GrowthItems.h"
#include "djmax/ui/scores/PlayerRadarCard.h"
#include "djmax/ui/scores/RecommendationItems.h"
#include "djmax/ui/scores/ScoreItems.h"
#include "djmax/ui/scores/ScoresState.h"
#include "djmax/ui/scores/StatsItems.h"
#include "djmax/ui/widgets/SongLabels.h"

#include <QVariantMap>

#include <algorithm>
#include <exception>

namespace djmax::ui {

namespace {

template <class T> bool same(const Shared<T>& a, const Shared<T>& b)
{
    return &a.get() == &b.get();
}

template <class T> bool same(const std::optional<Shared<T>>& a, const std::optional<Shared<T>>& b)
{
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
}

/// Runs one page's builder; a failure becomes the page's "error" item after what was built before it,
/// worded by the area, never by the failure itself.
template <class Build>
QList<design::KeyedItem> guarded(QList<design::KeyedItem> head, const core::Scope::FailureHandler& report, Build build)
{
    QList<design::KeyedItem> items = head;
    try {
        build(items);
    } catch (...) {
        items = head;
        items.append({ QStringLiteral("page-error"), QStringLiteral("error"),
            QString::fromStdString(scoresFailures().textFor(std::current_exception(), report)) });
    }
    return items;
}

SongTitle titles(const AppData& data)
{
    return [&data](const Song* song) { return songTitle(song, *data.resources, data.preferences.titleLanguage); };
}

} // namespace

::ui::room::FailureTexts scoresFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = ScoresTexts::scoresUnavailable().toStdString();
    return texts;
}

const SongLookup& ScoresPages::songs(const AppData& data)
{
    if (!same(songsCatalog_, data.catalog)) {
        songsCatalog_ = data.catalog;
        songs_ = SongLookup(data.catalog ? &data.catalog->get() : nullptr);
    }
    return songs_;
}

const ScoresPages::Presentation& ScoresPages::presentation(const Shared<Snapshot>& snapshot, std::int32_t button)
{
    const auto found = presentations_.find(button);
    if (found != presentations_.end() && same(found->second.snapshot, snapshot)) {
        return found->second;
    }
    const std::vector<Record>& records = snapshot->scores.records;
    Board ranked = board(records);
    std::vector<Selection> basic = selection(records, false, ranked);
    std::vector<Selection> fresh = selection(records, true, ranked);
    Presentation made { snapshot, QVariant::fromValue(*snapshot), std::move(ranked), std::move(basic),
        std::move(fresh) };
    return presentations_.insert_or_assign(button, std::move(made)).first->second;
}

const ScoresPages::RadarCache& ScoresPages::playerRadarOf(
    const AppData& data, const Shared<Snapshot>& snapshot, std::int32_t button)
{
    const bool current = radar_.button == button && same(radar_.catalog, data.catalog) && same(radar_.radar, data.radar)
        && same(radar_.snapshot, snapshot);
    if (current) {
        return radar_;
    }
    radar_ = RadarCache { data.catalog, data.radar, snapshot, button, std::nullopt, std::nullopt };
    if (data.catalog) {
        // A malformed catalog chart makes the computation fail; the card then shows no data.
        try {
            radar_.value = playerRadar(data.catalog->get(), *data.radar, snapshot->scores.records, button);
        } catch (...) {
            radar_.failure = scoresFailures().textFor(std::current_exception(), report_);
        }
    }
    return radar_;
}

void ScoresPages::boardItems(const ScoresState& state, QList<design::KeyedItem>& items)
{
    const AppData& data = *state.data;
    ScoreBoardInputs inputs;
    inputs.busy = data.busy;
    inputs.error = data.error;
    inputs.songs = &songs(data);
    inputs.tab = state.boardTab;
    inputs.b30Ascending = data.preferences.b30Ascending;
    inputs.b70Ascending = data.preferences.b70Ascending;
    const auto found = data.snapshots.find(state.button);
    if (found != data.snapshots.end()) {
        const Presentation& shown = presentation(found->second, state.button);
        inputs.snapshot = &shown.snapshot.get();
        inputs.snapshotValue = shown.snapshotValue;
        inputs.board = &shown.board;
        inputs.basicCandidates = shown.basic;
        inputs.newCandidates = shown.fresh;
        const RadarCache& radar = playerRadarOf(data, found->second, state.button);
        QVariantMap card = playerRadarCard(radar.value ? &*radar.value : nullptr, state.button, data.radar->fetchedAt,
            state.radarExpanded, radar.failure);
        const std::string& nickname = found->second->scores.nickname;
        card.insert(QStringLiteral("profileName"), QString::fromStdString(data.preferences.profileName));
        card.insert(QStringLiteral("nickname"),
            core::text::isBlank(nickname) ? ScoresTexts::scorePlayer() : QString::fromStdString(nickname));
        // The player's QQ avatar in place of the person icon, served by the app; the number is the
        // user's own setting and only ever one segment of the address.
        const std::string& qq = data.preferences.qq;
        const bool digits
            = !qq.empty() && std::all_of(qq.begin(), qq.end(), [](char c) { return c >= '0' && c <= '9'; });
        card.insert(QStringLiteral("avatar"),
            digits ? QStringLiteral("image://qq-avatars/") + QString::fromStdString(qq) : QString());
        inputs.radar = card;
    }
    QList<design::KeyedItem> board = scoreItems(inputs);
    if (inputs.snapshot != nullptr) {
        // The links follow the fetch line, which is the third item of a fetched board.
        board.insert(3, { QStringLiteral("score-links"), QStringLiteral("links"), {} });
    }
    items.append(board);
}

void ScoresPages::recommendItems(const ScoresState& state, QList<design::KeyedItem>& items)
{
    const AppData& data = *state.data;
    const SongTitle title = titles(data);
    const SongLookup& lookup = songs(data);
    items.append({ QStringLiteral("goal-panel"), QStringLiteral("goal"),
        goalPanel(data, state.button, state.plan ? &*state.plan : nullptr, &lookup, title) });
    RecommendationInputs inputs;
    inputs.list = state.recommendations;
    inputs.selected = state.selected;
    inputs.result = state.result ? &*state.result : nullptr;
    inputs.busy = state.recommendationBusy;
    inputs.events = data.events;
    inputs.button = state.button;
    inputs.now = state.now;
    inputs.songs = &lookup;
    inputs.title = title;
    items.append(recommendationItems(inputs));
}

QList<design::KeyedItem> ScoresPages::scores(const ScoresState& state)
{
    const QList<design::KeyedItem> head { { QStringLiteral("score-subpages"), QStringLiteral("subpages"),
                                              QString::fromStdString(state.subPage) },
        { QStringLiteral("score-modes"), QStringLiteral("modes"), state.button } };
    if (!state.data) {
        return head;
    }
    return guarded(head, report_, [&](QList<design::KeyedItem>& items) {
        if (state.subPage == "recommend") {
            recommendItems(state, items);
        } else {
            boardItems(state, items);
        }
    });
}

QList<design::KeyedItem> ScoresPages::stats(const ScoresState& state)
{
    if (!state.data) {
        return { { QStringLiteral("stats-modes"), QStringLiteral("modes"), state.button } };
    }
    return guarded({}, report_, [&](QList<design::KeyedItem>& items) {
        const AppData& data = *state.data;
        const auto found = data.snapshots.find(state.button);
        const StatsView* view = nullptr;
        if (found != data.snapshots.end()) {
            const bool current = stats_.view && same(stats_.snapshot, found->second)
                && same(stats_.catalog, data.catalog) && stats_.button == state.button
                && stats_.pack == state.packFilter && stats_.difficulty == state.difficultyFilter;
            if (!current) {
                stats_ = StatsCache { found->second, data.catalog, state.button, state.packFilter,
                    state.difficultyFilter, std::nullopt };
                stats_.view = statsView(*found->second, data.catalog ? &data.catalog->get() : nullptr, state.button,
                    state.packFilter, state.difficultyFilter);
            }
            view = &*stats_.view;
        }
        items.append(statsItems(data, state.button, state.packFilter, state.difficultyFilter, view, songs(data)));
    });
}

QList<design::KeyedItem> ScoresPages::growth(const ScoresState& state)
{
    if (!state.data) {
        return { { QStringLiteral("growth-modes"), QStringLiteral("modes"), state.button } };
    }
    return guarded(
        {}, report_, [&](QList<design::KeyedItem>& items) { items.append(growthItems(*state.data, state.button)); });
}

} // namespace djmax::ui
