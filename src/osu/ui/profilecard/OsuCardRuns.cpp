// The card's two lookups: the player's profile and best scores, and the beatmap a bid names. Each
// runs on a worker and hands its outcome to Main, where only the run still wanted applies it.
#include "osu/ui/profilecard/OsuCardController.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/ShownFailure.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QPointer>

namespace osu::ui {

namespace {

constexpr std::int64_t kFetchLimitMillis = 35'000;
constexpr std::int64_t kBidLimitMillis = 15'000;

const char* const kTimedOut = "获取超时";
const char* const kFetchFailed = "获取失败";
const char* const kSnapshotUsed = "；已使用成绩页的上次资料";
const char* const kBidInvalid = "请输入有效的谱面bid（不是谱包编号）";
const char* const kBidTimedOut = "读取谱面超时，原背景已保留";
const char* const kBidFailed = "未能读取该谱面曲绘，原背景已保留";

void onMain(std::function<void()> step)
{
    core::Dispatchers::main().post(std::move(step));
}

} // namespace

void OsuCardController::restartFetch()
{
    const std::tuple<bool, std::string, int> wanted { active_, cardFetchKey(authKey_, ruleset()), reloadRequest_ };
    if (fetchStartedFor_ == wanted) {
        return;
    }
    fetchStartedFor_ = wanted;
    stopFetch();
    if (!active_) {
        return;
    }
    fetchMessage_.reset();
    struct Outcome {
        std::optional<std::pair<osu::online::OsuPlayer, std::vector<osu::online::OsuScore>>> data;
        std::exception_ptr failure;
        bool timedOut = false;
    };
    fetchWork_->start(
        [online = services_.online, mode = ruleset()] {
            Outcome outcome;
            try {
                outcome.data = core::withTimeout(kFetchLimitMillis, [&] { return online->cardData(mode); });
            } catch (const core::TimeoutCancelled&) {
                outcome.timedOut = true;
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                outcome.failure = std::current_exception();
            }
            // A fetch stopped as it ended shows nothing of it.
            core::ensureActive();
            return outcome;
        },
        [this, key = std::get<1>(wanted)](Outcome outcome) {
            if (outcome.data) {
                applyFetched(key, std::move(*outcome.data));
            } else {
                applyFetchFailure(key, outcome.failure, outcome.timedOut);
            }
        });
}

void OsuCardController::stopFetch()
{
    stoppingFetch_ = true;
    fetchWork_->cancel();
    stoppingFetch_ = false;
}

void OsuCardController::applyFetched(
    std::string key, std::pair<osu::online::OsuPlayer, std::vector<osu::online::OsuScore>> data)
{
    if (key != cardFetchKey(authKey_, ruleset())) {
        return;
    }
    setFetch(OsuCardFetch { std::move(key), std::move(data.first), std::move(data.second),
        services_.scope.clock().wallMillis(), reloadRequest_, false });
}

void OsuCardController::applyFetchFailure(std::string key, std::exception_ptr failure, bool timedOut)
{
    if (key != cardFetchKey(authKey_, ruleset())) {
        return;
    }
    const std::optional<osu::online::OsuScoreSnapshot> snapshot = services_.online->cachedSnapshot(ruleset());
    std::string message
        = timedOut ? std::string(kTimedOut) : osu::online::shownFailure(failure, kFetchFailed, services_.report);
    if (snapshot) {
        setFetch(OsuCardFetch { std::move(key), snapshot->player,
            snapshot->recent ? std::vector<osu::online::OsuScore>() : snapshot->scores, snapshot->updated,
            reloadRequest_, true });
        message += kSnapshotUsed;
    } else {
        setFetch(std::nullopt);
    }
    fetchMessage_ = std::move(message);
}

void OsuCardController::abandonBid(std::uint64_t run, const std::string& authKey, int request)
{
    if (run == bidRun_ && authKey == authKey_ && request == bidRequest_ && bidLoading_) {
        bidLoading_ = false;
        bidJob_.reset();
        update();
    }
}

void OsuCardController::restartBid()
{
    const std::tuple<bool, std::string, int> wanted { active_, authKey_, bidRequest_ };
    if (bidStartedFor_ == wanted) {
        return;
    }
    // A run stopped while its authorisation and request stand (the page went inactive) lets go of
    // the flag, as it would when it ends.
    if (bidStartedFor_ && std::get<1>(*bidStartedFor_) == authKey_ && std::get<2>(*bidStartedFor_) == bidRequest_) {
        bidLoading_ = false;
    }
    bidStartedFor_ = wanted;
    ++bidRun_;
    if (bidJob_) {
        bidJob_->cancel();
        bidJob_.reset();
    }
    if (!active_ || bidRequest_ == 0) {
        bidLoading_ = false;
        return;
    }
    const std::optional<std::int64_t> id = bidNumber(settings_.bidText);
    if (!id) {
        bidMessage_ = kBidInvalid;
        return;
    }
    bidLoading_ = true;
    bidMessage_.reset();
    const std::uint64_t run = bidRun_;
    bidJob_ = scope_.launch(core::Dispatchers::io(),
        [self = QPointer<OsuCardController>(this), api = services_.online->api(), id = *id, run, key = authKey_,
            request = bidRequest_, revision = sourceRevision_] {
            const auto finish = [&](std::optional<osu::online::OsuMap> map, std::exception_ptr failure, bool timedOut) {
                onMain([self, run, key, request, revision, map = std::move(map), failure, timedOut]() mutable {
                    if (self) {
                        self->finishBid(run, key, request, revision, std::move(map), failure, timedOut);
                    }
                });
            };
            try {
                osu::online::OsuMap map = core::withTimeout(kBidLimitMillis, [&] { return api->beatmap(id); });
                core::ensureActive();
                finish(std::move(map), nullptr, false);
            } catch (const core::TimeoutCancelled&) {
                finish(std::nullopt, nullptr, true);
            } catch (const core::Cancelled&) {
                onMain([self, run, key, request] {
                    if (self) {
                        self->abandonBid(run, key, request);
                    }
                });
                throw;
            } catch (...) {
                finish(std::nullopt, std::current_exception(), false);
            }
        });
}

void OsuCardController::finishBid(std::uint64_t run, std::string authKey, int request, int revision,
    std::optional<osu::online::OsuMap> map, std::exception_ptr failure, bool timedOut)
{
    if (run != bidRun_) {
        return;
    }
    bidJob_.reset();
    const bool sameKey = authKey == authKey_;
    if (sameKey) {
        if (map) {
            if (sourceRevision_ == revision && bidRequest_ == request) {
                const std::optional<std::string> address = services_.pictures.hosts->artworkUrl(
                    map->cover ? std::optional<std::string_view>(*map->cover) : std::nullopt);
                if (address) {
                    bidArtwork_ = address;
                    setBackgroundSource(kSourceBid);
                } else {
                    bidMessage_ = kBidFailed;
                }
            }
        } else if (timedOut) {
            bidMessage_ = kBidTimedOut;
        } else {
            // The text is the same for every failure; one the app does not expect is its fault.
            try {
                std::rethrow_exception(failure);
            } catch (const core::Failure&) {
            } catch (...) {
                if (services_.report) {
                    services_.report(std::current_exception());
                }
            }
            bidMessage_ = kBidFailed;
        }
        if (bidRequest_ == request) {
            bidLoading_ = false;
        }
    }
    update();
}

} // namespace osu::ui
