// The card's two lookups: the player's profile and best scores, and the beatmap a bid names. Each

#include "osu/ui/profilecard/OsuProfileCardTexts.h"
// runs on its screen work, which hands Main only the outcome of the lookup still wanted.
#include "osu/ui/profilecard/OsuCardController.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/ShownFailure.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"

namespace osu::ui {

namespace {

// Both limits are handed to withTimeout: 35 seconds for the profile with its scores, 15 for a
// single beatmap.
constexpr std::int64_t kFetchLimitMillis = 35'000;
constexpr std::int64_t kBidLimitMillis = 15'000;

} // namespace

// Can be called after any change: it compares what is wanted now with what was last started and
// returns when they match. A new account, ruleset, reload request or active state makes the tuple
// differ, which cancels the running fetch and, while active, starts another.
void OsuCardController::restartFetch()
{
    const std::tuple<bool, std::string, int> wanted { active_, cardFetchKey(authKey_, ruleset()), reloadRequest_ };
    if (fetchStartedFor_ == wanted) {
        return;
    }
    // Stored before the active check, so going inactive is remembered too. Becoming active again
    // then differs from the stored value and fetches anew.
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
    // The first lambda holds its own copies of the service handle and the mode and does not touch
    // the controller. The second uses this and gets the key of the request, which tells a late
    // result from a current one.
    fetchWork_->start(
        [online = services_.online, mode = ruleset()] {
            Outcome outcome;
            try {
                outcome.data = core::withTimeout(kFetchLimitMillis, [&] { return online->cardData(mode); });
            } catch (const core::TimeoutCancelled&) {
                outcome.timedOut = true;
            } catch (const core::Cancelled&) {
                // A timeout is an outcome to show, but any other cancellation must go on as a
                // cancellation; the catch below would turn it into a failure message.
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

// stoppingFetch_ is true only while cancel() runs, so code called from within it can see that the
// stop was asked for here.
void OsuCardController::stopFetch()
{
    stoppingFetch_ = true;
    fetchWork_->cancel();
    stoppingFetch_ = false;
}

void OsuCardController::applyFetched(
    std::string key, std::pair<osu::online::OsuPlayer, std::vector<osu::online::OsuScore>> data)
{
    // The account or ruleset may have changed while the fetch ran; its data would then appear
    // under the wrong player or mode.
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
    // timedOut is tested first because a timeout leaves the failure pointer null.
    std::string message = timedOut
        ? OsuProfileCardTexts::timedOut().toStdString()
        : osu::online::shownFailure(failure, OsuProfileCardTexts::fetchFailed().toStdString(), services_.report);
    if (snapshot) {
        // The card falls back to the cached snapshot, with the snapshot's own time instead of the
        // present one and the last field true. When the snapshot is marked recent, its scores are
        // not passed off as the best ones and the list stays empty.
        setFetch(OsuCardFetch { std::move(key), snapshot->player,
            snapshot->recent ? std::vector<osu::online::OsuScore>() : snapshot->scores, snapshot->updated,
            reloadRequest_, true });
        message += OsuProfileCardTexts::snapshotUsed().toStdString();
    } else {
        setFetch(std::nullopt);
    }
    fetchMessage_ = std::move(message);
}

void OsuCardController::restartBid()
{
    // The ruleset is left out, so switching modes does not repeat the lookup. The bid text is left
    // out as well: editing it does nothing until bidRequest_ changes.
    const std::tuple<bool, std::string, int> wanted { active_, authKey_, bidRequest_ };
    if (bidStartedFor_ == wanted) {
        return;
    }
    bidStartedFor_ = wanted;
    stopBid();
    // Request 0 means that no lookup has been asked for yet.
    if (!active_ || bidRequest_ == 0) {
        return;
    }
    const std::optional<std::int64_t> id = bidNumber(settings_.bidText);
    if (!id) {
        bidMessage_ = OsuProfileCardTexts::bidInvalid().toStdString();
        return;
    }
    bidMessage_.reset();
    struct Outcome {
        std::optional<osu::online::OsuMap> map;
        std::exception_ptr failure;
        bool timedOut = false;
    };
    bidWork_->start(
        [api = services_.online->api(), id = *id] {
            Outcome outcome;
            try {
                outcome.map = core::withTimeout(kBidLimitMillis, [&] { return api->beatmap(id); });
            } catch (const core::TimeoutCancelled&) {
                outcome.timedOut = true;
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                outcome.failure = std::current_exception();
            }
            // A lookup stopped as it ended shows nothing of it.
            core::ensureActive();
            return outcome;
        },
        [this, key = authKey_, request = bidRequest_, revision = sourceRevision_](Outcome outcome) {
            finishBid(key, request, revision, std::move(outcome.map), outcome.failure, outcome.timedOut);
        });
}

void OsuCardController::stopBid()
{
    stoppingBid_ = true;
    bidWork_->cancel();
    stoppingBid_ = false;
}

void OsuCardController::finishBid(std::string authKey, int request, int revision,
    std::optional<osu::online::OsuMap> map, std::exception_ptr failure, bool timedOut)
{
    if (authKey != authKey_) {
        return;
    }
    if (map) {
        // The map is used only if neither the source nor the request changed meanwhile. If the
        // lookup began at revision 4 and the revision is now 5, the later choice stands.
        if (sourceRevision_ == revision && bidRequest_ == request) {
            const std::optional<std::string> address = services_.pictures.hosts->artworkUrl(
                map->cover ? std::optional<std::string_view>(*map->cover) : std::nullopt);
            if (address) {
                // Set before the source switches, so that the address is already there when
                // setBackgroundSource acts on the change.
                bidArtwork_ = address;
                setBackgroundSource(kSourceBid);
            } else {
                bidMessage_ = OsuProfileCardTexts::bidFailed().toStdString();
            }
        }
    } else if (timedOut) {
        bidMessage_ = OsuProfileCardTexts::bidTimedOut().toStdString();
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
        bidMessage_ = OsuProfileCardTexts::bidFailed().toStdString();
    }
}

} // namespace osu::ui
