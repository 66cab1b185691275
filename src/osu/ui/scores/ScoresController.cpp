#include "osu/ui/scores/ScoresController.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/scores/ScoreListItems.h"

#include "osu/online/OsuJson.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnline.h"

#include "ui/design/KeyedListModel.h"
#include "ui/design/TransientMessages.h"
#include "ui/platform/LinkOpener.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenWork.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <exception>
#include <new>
#include <utility>

namespace osu::ui {

namespace {

using osu::online::OsuScore;
using osu::online::OsuScoresView;

/// The same score with what the private server's artwork check may have changed of its map.
[[nodiscard]] bool sameScore(const OsuScore& a, const OsuScore& b)
{
    return a.id == b.id && a.map.id == b.map.id && a.map.setId == b.map.setId && a.map.md5 == b.map.md5
        && a.time == b.time && a.mode == b.mode;
}

} // namespace

ScoresController::ScoresController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , items_(new design::KeyedListModel(this))
    , detailItems_(new design::KeyedListModel(this))
    , artwork_(services_.artwork)
    , links_(services_.links)
{
    // The check keeps quiet about what it meets; only an unexpected failure is reported.
    mapCheck_ = new ::ui::room::ScreenWork(services_.scope, {}, services_.report, this);
    if (artwork_ != nullptr) {
        artwork_->setParent(this);
    }
    if (links_ != nullptr) {
        links_->setParent(this);
    }
    // Without a score the page shows its header alone.
    detailItems_->apply(pageItems({}));
    follow(*services_.online);
    if (const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra()) {
        follow(*privateView);
        const QPointer<ScoresController> self(this);
        feeds_.push_back(privateView->settings().subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->scheduleRebuild();
            }
        }));
        feeds_.push_back(privateView->artworkNotes().subscribe(
            core::Dispatchers::main(), [self](const osu::online::VeyraOnline::ArtworkNotes& notes) {
                if (self) {
                    self->checkFailed_.clear();
                    for (const auto& [key, text] : notes) {
                        self->checkFailed_.insert(key);
                    }
                    self->scheduleRebuild();
                }
            }));
    }
    connect(&services_.view, &::ui::room::RoomView::changed, this, &ScoresController::followPlace);
    rebuild();
    followPlace();
}

ScoresController::~ScoresController()
{
    mapCheck_->cancel();
    if (const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra()) {
        privateView->cancelArtwork(artworkOwner_);
    }
}

void ScoresController::follow(const OsuScoresView& view)
{
    const QPointer<ScoresController> self(this);
    const auto watch = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->scheduleRebuild();
            }
        }));
    };
    watch(view.authKey());
    watch(view.loading());
    watch(view.configured());
    watch(view.hasMore());
    watch(view.ready());
    watch(view.loadingMore());
    watch(view.mode());
    watch(view.player());
    watch(view.updating());
    watch(view.recent());
    watch(view.scores());
    watch(view.updatedAt());
    feeds_.push_back(view.message().subscribe(
        core::Dispatchers::main(), [self, view = &view](const std::optional<std::string>& message) {
            if (self && &self->current() == view) {
                self->showMessage(message);
            }
        }));
}

OsuScoresView& ScoresController::current() const
{
    return services_.online->current();
}

std::shared_ptr<osu::online::VeyraOnline> ScoresController::veyra() const
{
    return std::dynamic_pointer_cast<osu::online::VeyraOnline>(services_.online->veyra());
}

bool ScoresController::tabShown() const
{
    const ::ui::room::RoomView& view = services_.view;
    return view.route() == QStringLiteral("home") && view.tab() == 1 && view.foreground();
}

void ScoresController::scheduleRebuild()
{
    // Several of the view's values change in one step; the list is built once for them.
    if (rebuildQueued_) {
        return;
    }
    rebuildQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildQueued_ = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

void ScoresController::rebuild()
{
    osu::online::OsuOnline& online = *services_.online;
    const OsuScoresView& view = current();
    ScoreListInput input;
    input.hasPrivate = online.veyra() != nullptr;
    input.privateActive = online.isVeyraActive();
    input.ready = view.ready().value();
    input.configured = view.configured().value();
    input.player = view.player().value();
    input.mode = view.mode().value();
    input.recent = view.recent().value();
    const std::vector<OsuScore> scores = view.scores().value();
    input.scores = &scores;
    input.loading = view.loading().value();
    input.loadingMore = view.loadingMore().value();
    input.updating = view.updating().value();
    input.updatedAt = view.updatedAt().value();
    input.hasMore = view.hasMore().value();
    input.account = online.storageKey();
    input.auth = view.authKey().value();
    input.checkFailed = &checkFailed_;
    items_->apply(scoreListItems(input));
    // The room drops a selection made under another key, and closes its page, as it hears this.
    if (services_.showScores) {
        services_.showScores({ osu::online::indexOf(input.mode), input.auth, view.refreshing() });
    }
    followSelection();
    // A card whose place now holds another score (a refresh, another source or key) stands for
    // the detail page no more.
    if (sharedCard_ && !(currentKey(sharedCard_->second) == std::optional<ScoreCardKey>(sharedCard_->first))) {
        sharedCard_.reset();
        if (services_.shareCard) {
            services_.shareCard({});
        }
    }
    if (selected_ && services_.selection.authKey == input.auth) {
        for (const OsuScore& score : scores) {
            if (sameScore(score, *selected_) && !(score == *selected_)) {
                // A check confirmed its map meanwhile: the page shows the official artwork.
                keepSelected(score);
                break;
            }
        }
    }
    followMapCheck();
    if (shown_ && &current() != activated_) {
        // The source changed while the tab shows: the view now shown starts its first refresh.
        activated_ = &current();
        activated_->activate();
    }
}

void ScoresController::followPlace()
{
    followSelection();
    followMapCheck();
    const bool shown = tabShown();
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    if (shown_) {
        activated_ = &current();
        activated_->activate();
    } else if (const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra()) {
        privateView->cancelArtwork(artworkOwner_);
    }
}

void ScoresController::showMessage(const std::optional<std::string>& message)
{
    if (message == lastMessage_) {
        return;
    }
    lastMessage_ = message;
    if (message && shown_) {
        services_.messages.send(*message);
    }
}

void ScoresController::selectSource(const QString& key)
{
    services_.online->selectSource(key == QStringLiteral("veyra"));
    lastMessage_.reset();
    scheduleRebuild();
}

void ScoresController::selectMode(int mode)
{
    if (mode >= 0 && mode <= 3) {
        current().selectMode(osu::online::rulesetFromIndex(mode));
    }
}

void ScoresController::selectKind(const QString& key)
{
    current().selectRecent(key == QStringLiteral("recent"));
}

void ScoresController::refresh()
{
    current().refresh(false, true);
}

void ScoresController::loadMore()
{
    current().refresh(true, true);
}

void ScoresController::connectAccount()
{
    services_.view.go(QStringLiteral("api"));
}

std::optional<ScoreCardKey> ScoresController::currentKey(int index) const
{
    const OsuScoresView& view = current();
    const std::vector<OsuScore> scores = view.scores().value();
    if (index < 0 || static_cast<std::size_t>(index) >= scores.size()) {
        return std::nullopt;
    }
    return scoreCardKey(services_.online->storageKey(), view.authKey().value(),
        sourceWord(services_.online->isVeyraActive()), view.mode().value(), view.recent().value(),
        scores[static_cast<std::size_t>(index)], index);
}

void ScoresController::openScore(int index, const QVariant& card, const QRectF& from)
{
    const ::ui::room::RoomView& view = services_.view;
    if (view.route() != QStringLiteral("home") || view.tab() != 1 || !view.foreground()
        || (services_.pagesSettled && !services_.pagesSettled()) || !card.canConvert<ScoreCardKey>()) {
        return;
    }
    const std::optional<ScoreCardKey> now = currentKey(index);
    if (!now || !(*now == card.value<ScoreCardKey>())) {
        return;
    }
    services_.selection.authKey = current().authKey().value();
    detailRetry_ = 0;
    keepSelected(current().scores().value()[static_cast<std::size_t>(index)]);
    sharedCard_.emplace(*now, index);
    if (services_.shareCard) {
        services_.shareCard(from);
    }
    services_.view.go(QStringLiteral("score-detail"));
}

void ScoresController::followSelection()
{
    const std::optional<std::string>& json = services_.selection.json;
    if (json == shownJson_) {
        return;
    }
    shownJson_ = json;
    selected_.reset();
    if (json) {
        try {
            selected_ = osu::online::scoreFromJson(*json);
        } catch (const std::exception&) {
            // Kept by an older version, or damaged: no score is open.
        }
    }
    detailItems_->apply(selected_ ? scoreDetailItems(*selected_, services_.sites) : pageItems({}));
    Q_EMIT selectionChanged();
}

void ScoresController::keepSelected(const OsuScore& score)
{
    services_.selection.json = osu::online::scoreToJson(score);
    followSelection();
}

void ScoresController::followMapCheck()
{
    const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra();
    std::optional<std::tuple<std::optional<std::int64_t>, std::string, int>> wanted;
    if (services_.view.route() == QStringLiteral("score-detail") && selected_ && privateView != nullptr
        && selected_->map.provider == "veyra" && !selected_->map.officialReference) {
        wanted.emplace(selected_->id, services_.selection.authKey, detailRetry_);
    }
    if (wanted == mapCheckFor_) {
        return;
    }
    mapCheckFor_ = wanted;
    mapCheck_->cancel();
    if (!wanted) {
        return;
    }
    mapCheck_->start(
        [api = privateView->api(), map = selected_->map]() -> std::optional<osu::online::OsuMap> {
            try {
                return api->verifyMap(map);
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                // Whatever the check met, the page keeps the score as it was.
                return std::nullopt;
            }
        },
        [this, json = *services_.selection.json, authKey = services_.selection.authKey](
            const std::optional<osu::online::OsuMap>& checked) {
            if (checked) {
                acceptMapCheck(*checked, json, authKey);
            }
        });
}

void ScoresController::acceptMapCheck(
    const osu::online::OsuMap& checked, const std::string& json, const std::string& authKey)
{
    // Only for the score still open on its page, under the key it was opened with.
    if (services_.view.route() != QStringLiteral("score-detail") || services_.selection.json != json
        || current().authKey().value() != authKey || !selected_) {
        return;
    }
    OsuScore score = *selected_;
    score.map = checked;
    keepSelected(score);
}

void ScoresController::retryArtwork(int index, const QVariant& card)
{
    const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra();
    if (privateView == nullptr || !services_.online->isVeyraActive() || !card.canConvert<ScoreCardKey>()) {
        return;
    }
    const std::optional<ScoreCardKey> now = currentKey(index);
    if (!now || !(*now == card.value<ScoreCardKey>())) {
        return;
    }
    privateView->retryArtwork(current().scores().value()[static_cast<std::size_t>(index)].map);
}

void ScoresController::showRows(const QStringList& keys)
{
    const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra();
    if (privateView == nullptr || !shown_ || !services_.online->isVeyraActive()) {
        return;
    }
    std::vector<std::string> shown;
    shown.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        shown.push_back(key.toStdString());
    }
    privateView->checkVisibleArtwork(artworkOwner_, osu::online::veyraRowPositions(shown));
}

QVariantMap ScoresController::rowSizes(qreal width)
{
    const ScoreRowSizes sizes = scoreRowSizes(width);
    return { { QStringLiteral("compact"), sizes.compact }, { QStringLiteral("pp"), sizes.pp },
        { QStringLiteral("accuracy"), sizes.accuracy } };
}

void ScoresController::previewSelected()
{
    if (!selected_) {
        return;
    }
    // What the preview page takes from a move to it: the difficulty's ids, title and name.
    const osu::online::OsuMap& map = selected_->map;
    QVariantMap arguments { { QStringLiteral("title"), QString::fromStdString(map.title) },
        { QStringLiteral("version"), QString::fromStdString(map.version) } };
    if (map.id) {
        arguments.insert(QStringLiteral("beatmapId"), static_cast<qlonglong>(*map.id));
    }
    if (map.setId) {
        arguments.insert(QStringLiteral("setId"), static_cast<qlonglong>(*map.setId));
    }
    services_.view.go(QStringLiteral("preview"), arguments);
}

void ScoresController::analyseSelected()
{
    if (!selected_ || !services_.analyse) {
        return;
    }
    services_.analyse(selected_->map, selected_->mods);
}

void ScoresController::retrySelectedArtwork()
{
    if (!selected_) {
        return;
    }
    ++detailRetry_;
    Q_EMIT selectionChanged();
    followMapCheck();
    if (const std::shared_ptr<osu::online::VeyraOnline> privateView = veyra()) {
        privateView->retryArtwork(selected_->map);
    }
}

} // namespace osu::ui
