#include "djmax/ui/scores/RecommendationTracker.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "djmax/ui/context/RoomBackend.h"

#include "djmax/data/AppData.h"
#include "ui/room/ScreenWork.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"

#include <exception>
#include <utility>

namespace djmax::ui {

namespace {

// A kept plan is current for 600000 ms, the bound included.
constexpr std::int64_t REUSE_MILLIS = 600'000;

// What a skip writes is the store's: its database or disk may refuse it.
class SkipNotStored : public core::Failure {
public:
    SkipNotStored()
        : Failure(ScoresTexts::skipNotStored().toStdString())
    {
    }
};

} // namespace

::ui::room::FailureTexts recommendationFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = ScoresTexts::recommendationFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const SkipNotStored*>(&failure) != nullptr) {
            return std::string(failure.what());
        }
        return std::nullopt;
    };
    return texts;
}

RecommendationTracker::RecommendationTracker(const AppData& data, core::Scope& scope, core::Clock& clock,
    std::shared_ptr<RoomBackend> backend, core::Scope::FailureHandler report, std::function<void()> changed)
    : scope_(scope)
    , clock_(clock)
    , backend_(std::move(backend))
    , changed_(std::move(changed))
    , data_(data)
    , planning_(std::make_unique<::ui::room::ScreenWork>(scope, recommendationFailures(), report))
    , skipping_(std::make_unique<::ui::room::ScreenWork>(scope, recommendationFailures(), std::move(report)))
{
    eventsHash_ = settledEventsHash(data_.events);
    key_ = planKey(data_, mode_, eventsHash_);
    for (::ui::room::ScreenWork* work : { planning_.get(), skipping_.get() }) {
        QObject::connect(work, &::ui::room::ScreenWork::failed, work, [this](const QString& text) { fail(text); });
        QObject::connect(work, &::ui::room::ScreenWork::busyChanged, work, [this] { followBusy(); });
    }
}

RecommendationTracker::~RecommendationTracker() = default;

void RecommendationTracker::notify() const
{
    if (changed_) {
        changed_();
    }
}

void RecommendationTracker::followBusy()
{
    const bool busy = planning_->busy() || skipping_->busy();
    if (busy != busy_) {
        busy_ = busy;
        notify();
    }
}

const Recommendation* RecommendationTracker::current() const
{
    if (plannedKey_ != key_ || index_ < 0 || static_cast<std::size_t>(index_) >= queue_.size()) {
        return nullptr;
    }
    return &queue_[static_cast<std::size_t>(index_)];
}

void RecommendationTracker::dataChanged()
{
    eventsHash_ = settledEventsHash(data_.events);
    refreshKey();
}

void RecommendationTracker::follow(std::int32_t mode, bool showing, bool seen)
{
    const bool modeChanged = mode != mode_;
    mode_ = mode;
    const bool showingChanged = showing != showing_;
    showing_ = showing;
    seen_ = seen;
    if (modeChanged) {
        refreshKey();
        return;
    }
    if (showingChanged) {
        replan();
    }
    recordShown();
}

void RecommendationTracker::refreshKey()
{
    std::string next = planKey(data_, mode_, eventsHash_);
    if (next == key_) {
        recordShown();
        return;
    }
    key_ = std::move(next);
    replan();
    recordShown();
    notify();
}

void RecommendationTracker::replan()
{
    // Like an effect restarting on its keys: whatever ran for the old inputs stops publishing.
    planning_->cancel();
    skipping_->cancel();
    if (!showing_) {
        return;
    }
    if (plannedKey_ == key_ && clock_.wallMillis() - plannedAt_ <= REUSE_MILLIS) {
        return;
    }
    const std::int64_t now = clock_.wallMillis();
    planning_->start(
        [data = data_, mode = mode_, now] { return computePlan(data, mode, now, [] { core::ensureActive(); }); },
        [this, key = key_](PlanOutcome outcome) { finish(std::move(outcome), key); }, core::Dispatchers::compute());
}

void RecommendationTracker::finish(PlanOutcome outcome, const std::string& key)
{
    queue_ = outcome.result.items;
    result_ = std::move(outcome.result);
    plan_ = std::move(outcome.plan);
    index_ = 0;
    plannedKey_ = key;
    plannedAt_ = clock_.wallMillis();
    error_.clear();
    notify();
    recordShown();
}

void RecommendationTracker::fail(const QString& text)
{
    error_ = text.toStdString();
    notify();
}

void RecommendationTracker::recordShown()
{
    const Recommendation* shown = current();
    const std::string signature
        = seen_ && shown != nullptr ? shown->record.key() + "|" + key_ + "|" + std::to_string(index_) : std::string();
    if (signature == shownKey_) {
        return;
    }
    shownKey_ = signature;
    if (signature.empty()) {
        return;
    }
    scope_.launch(core::Dispatchers::io(), [backend = backend_, mode = mode_, item = *shown] {
        try {
            backend->shown(mode, item, false);
        } catch (const core::Cancelled&) {
            throw;
        } catch (...) {
            // The store logs a showing at most once in ten minutes anyway; a lost one changes no plan.
        }
    });
}

void RecommendationTracker::choose(std::int32_t index)
{
    const std::int32_t chosen = index >= 0 && static_cast<std::size_t>(index) < queue_.size() ? index : -1;
    if (chosen == index_) {
        return;
    }
    index_ = chosen;
    notify();
    recordShown();
}

void RecommendationTracker::advance(bool skipped)
{
    const Recommendation* shown = current();
    if (busy_ || shown == nullptr) {
        return;
    }
    if (!skipped) {
        if (queue_.size() >= 2) {
            index_ = static_cast<std::int32_t>((static_cast<std::size_t>(index_) + 1) % queue_.size());
            notify();
            recordShown();
        }
        return;
    }
    skipping_->start(
        [backend = backend_, mode = mode_, item = *shown] {
            try {
                backend->shown(mode, item, true);
            } catch (const core::Cancelled&) {
                throw;
            } catch (const core::Failure&) {
                // The store's own failures: the skip was not kept.
                throw SkipNotStored();
            }
        },
        [this, position = index_] { skipDone(position); });
}

void RecommendationTracker::skipDone(std::int32_t position)
{
    if (static_cast<std::size_t>(position) < queue_.size()) {
        queue_.erase(queue_.begin() + position);
    }
    index_ = 0;
    error_.clear();
    notify();
    recordShown();
}

} // namespace djmax::ui
