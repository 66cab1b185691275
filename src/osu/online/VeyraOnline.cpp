#include "osu/online/VeyraOnline.h"

#include "osu/online/OnlineTexts.h"
#include "osu/online/ShownFailure.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnlineState.h"
#include "osu/online/VeyraStore.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/MainDispatcher.h"

#include <new>

namespace osu::online {

OsuPlayer withoutFigures(OsuPlayer player)
{
    player.pp.reset();
    player.accuracy.reset();
    player.rank.reset();
    player.countryRank.reset();
    player.plays.reset();
    return player;
}

VeyraOnline::State::State(Parts&& parts)
    : api(std::move(parts.api))
    , store(std::move(parts.store))
    , clock(parts.clock)
    , report(std::move(parts.report))
    , scope(parts.parent.child())
{
}

const OsuScoreSnapshot* VeyraOnline::State::snapshot(const std::string& key) const
{
    for (const auto& [name, value] : snapshots) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

void VeyraOnline::State::putSnapshot(const std::string& key, OsuScoreSnapshot value)
{
    for (auto& [name, held] : snapshots) {
        if (name == key) {
            held = std::move(value);
            return;
        }
    }
    snapshots.emplace_back(key, std::move(value));
    while (snapshots.size() > kSnapshotLimit) {
        snapshots.erase(snapshots.begin());
    }
}

std::optional<OsuScoreCacheData> VeyraOnline::State::cacheDocument() const
{
    const VeyraSettings current = settings.value();
    if (!current.player || snapshots.empty()) {
        return std::nullopt;
    }
    OsuScoreCacheData data { 1, current.player->id, current.revision, {} };
    data.snapshots.reserve(snapshots.size());
    for (const auto& [name, held] : snapshots) {
        data.snapshots.push_back(held);
    }
    return data;
}

void VeyraOnline::State::setSettings(VeyraSettings next)
{
    const std::optional<std::int64_t> linked = next.player ? std::optional(next.player->id) : std::nullopt;
    mode.set(rulesetFromIndex(next.mode));
    recent.set(next.recent);
    configured.set(linked.has_value());
    authKey.set("veyra:" + next.revision + ":" + (linked ? core::decimalText(*linked) : std::string("null")));
    settings.set(std::move(next));
}

void VeyraOnline::State::applyCached(bool keepPlayer)
{
    if (const OsuScoreSnapshot* held = snapshot(currentKey())) {
        player.set(held->player);
        scores.set(held->scores);
        updatedAt.set(held->updated);
        updating.set(true);
    } else {
        if (!keepPlayer) {
            const std::optional<OsuPlayer> linked = settings.value().player;
            player.set(linked ? std::optional(withoutFigures(*linked)) : std::nullopt);
        }
        scores.set({});
        updatedAt.set(std::nullopt);
        updating.set(false);
    }
    seedVerifiedMaps();
}

void VeyraOnline::State::cancelWork()
{
    if (loading.value() && !updatedAt.value()) {
        started = false;
    }
    ++refreshGeneration;
    if (refreshJob) {
        refreshJob->cancel();
        refreshJob.reset();
    }
    loading.set(false);
    cancelArtwork(nullptr);
    artworkNotes.set({});
}

void VeyraOnline::State::refresh()
{
    const VeyraSettings asked = settings.value();
    if (!asked.player) {
        message.set(std::string(texts::kVeyraLinkFirst));
        return;
    }
    cancelWork();
    const std::uint32_t generation = ++refreshGeneration;
    const std::string revision = asked.revision;
    const Ruleset shownMode = rulesetFromIndex(asked.mode);
    const bool shownRecent = asked.recent;
    const std::int64_t uid = asked.player->id;
    loading.set(true);
    message.set(std::nullopt);
    started = true;
    if (updatedAt.value()) {
        updating.set(true);
    }
    const std::weak_ptr<State> weak = weak_from_this();
    refreshJob = scope.launch(
        core::Dispatchers::io(), [weak, api = api, store = store, generation, revision, shownMode, shownRecent, uid] {
            const auto current = [generation, revision](const State& self) {
                return self.refreshGeneration == generation && self.settings.value().revision == revision;
            };
            const auto post = [weak, generation](auto change) {
                core::Dispatchers::main().post([weak, generation, change = std::move(change)] {
                    if (const std::shared_ptr<State> self = weak.lock();
                        self && self->refreshGeneration == generation) {
                        change(*self);
                    }
                });
            };
            try {
                auto fetched = core::withTimeout(kRefreshLimitMillis, [&] {
                    OsuPlayer p = api->player(uid, shownMode);
                    std::vector<OsuScore> list = api->scores(uid, shownMode, shownRecent);
                    return std::pair(std::move(p), std::move(list));
                });
                core::ensureActive();
                // By value: a cancelled job may leave before Main runs this.
                const std::optional<OsuScoreCacheData> document = onMain(weak,
                    [current, fetched = std::move(fetched), shownMode, shownRecent](
                        State& self) mutable -> std::optional<OsuScoreCacheData> {
                        if (!current(self)) {
                            return std::nullopt;
                        }
                        const std::int64_t now = self.clock.wallMillis();
                        self.player.set(fetched.first);
                        self.scores.set(fetched.second);
                        self.updatedAt.set(now);
                        self.putSnapshot(snapshotKey(shownMode, shownRecent),
                            OsuScoreSnapshot { indexOf(shownMode), shownRecent, std::move(fetched.first),
                                std::move(fetched.second), now, false });
                        return self.cacheDocument();
                    });
                if (document) {
                    const core::FairMutex::Guard files(store->mutex());
                    core::ensureActive();
                    const std::shared_ptr<State> self = weak.lock();
                    if (self && current(*self)) {
                        store->writeScores(*document);
                    }
                }
            } catch (const core::TimeoutCancelled&) {
                post([](State& self) { self.message.set(std::string(texts::kVeyraRefreshTimedOut)); });
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                post([failure](State& self) {
                    self.message.set(shownFailure(failure, texts::kVeyraRefreshFailed, self.report));
                });
            }
            post([](State& self) { self.loading.set(false); });
        });
}

std::optional<core::Job> VeyraOnline::State::persist()
{
    if (!ready.value() || closed) {
        // Nothing has been read yet: saving now would put defaults over the stored link.
        return std::nullopt;
    }
    const std::weak_ptr<State> weak = weak_from_this();
    return scope.launch(core::Dispatchers::io(), [weak, store = store] {
        const core::FairMutex::Guard files(store->mutex());
        core::ensureActive();
        const std::shared_ptr<State> self = weak.lock();
        if (self == nullptr) {
            return;
        }
        const VeyraSettings latest = self->settings.value();
        core::nonCancellable([&] {
            try {
                store->writeAssociation(latest);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                core::Dispatchers::main().post([weak] {
                    if (const std::shared_ptr<State> held = weak.lock()) {
                        held->message.set(std::string(texts::kVeyraChoiceUnsaved));
                    }
                });
            }
        });
    });
}

std::string VeyraOnline::snapshotKey(Ruleset mode, bool recent)
{
    return std::string(apiName(mode)) + (recent ? ":true" : ":false");
}

VeyraOnline::VeyraOnline(Parts parts)
    : state_(std::make_shared<State>(std::move(parts)))
{
}

VeyraOnline::~VeyraOnline()
{
    state_->closed = true;
    state_->scope.cancel();
}

void VeyraOnline::load()
{
    const std::weak_ptr<State> weak = state_;
    const std::shared_ptr<VeyraStore> store = state_->store;
    const auto becomeReady = [weak] {
        core::Dispatchers::main().post([weak] {
            if (const std::shared_ptr<State> self = weak.lock()) {
                self->ready.set(true);
            }
        });
    };
    std::exception_ptr failure;
    try {
        VeyraSettings association;
        std::optional<OsuScoreCacheData> cache;
        {
            const core::FairMutex::Guard files(store->mutex());
            association = store->readAssociation();
            cache = store->readScores(association);
        }
        State::onMain(weak, [association = std::move(association), cache = std::move(cache)](State& self) mutable {
            self.setSettings(std::move(association));
            if (cache) {
                for (OsuScoreSnapshot& held : cache->snapshots) {
                    const std::string key = snapshotKey(rulesetFromIndex(held.mode), held.recent);
                    self.putSnapshot(key, std::move(held));
                }
            }
            self.applyCached(false);
            self.ready.set(true);
        });
        return;
    } catch (const core::Cancelled&) {
        becomeReady();
        throw;
    } catch (const std::bad_alloc&) {
        becomeReady();
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // What the files hold is not the user's to read; anything but a failure of the files is ours.
    try {
        std::rethrow_exception(failure);
    } catch (const core::Failure&) {
    } catch (...) {
        if (state_->report) {
            state_->report(failure);
        }
    }
    core::Dispatchers::main().post([weak] {
        if (const std::shared_ptr<State> self = weak.lock()) {
            self->message.set(std::string(texts::kVeyraLoadFailed));
            self->ready.set(true);
        }
    });
}

void VeyraOnline::selectMode(Ruleset mode)
{
    State& state = *state_;
    if (!state.ready.value() || state.closed || mode == state.mode.value()) {
        return;
    }
    VeyraSettings next = state.settings.value();
    next.mode = indexOf(mode);
    state.setSettings(std::move(next));
    state.applyCached(false);
    (void)state.persist();
    state.refresh();
}

void VeyraOnline::selectRecent(bool recent)
{
    State& state = *state_;
    if (!state.ready.value() || state.closed || recent == state.recent.value()) {
        return;
    }
    VeyraSettings next = state.settings.value();
    next.recent = recent;
    state.setSettings(std::move(next));
    state.applyCached(true);
    (void)state.persist();
    state.refresh();
}

void VeyraOnline::activate()
{
    State& state = *state_;
    if (state.closed || (state.started && state.updatedAt.value())) {
        return;
    }
    refresh(false, true);
}

void VeyraOnline::refresh(bool more, bool /*checkAuthorization*/)
{
    State& state = *state_;
    if (more || !state.ready.value() || state.closed) {
        return;
    }
    state.refresh();
}

void VeyraOnline::cancelWork()
{
    state_->cancelWork();
}

void VeyraOnline::close()
{
    State& state = *state_;
    if (state.closed) {
        return;
    }
    state.cancelWork();
    state.closed = true;
    state.scope.cancel();
}

bool VeyraOnline::selected() const
{
    return state_->settings.value().selected;
}

void VeyraOnline::select(bool selected)
{
    State& state = *state_;
    if (!state.ready.value() || state.closed) {
        return;
    }
    VeyraSettings next = state.settings.value();
    next.selected = selected;
    state.setSettings(std::move(next));
    (void)state.persist();
}

std::optional<core::Job> VeyraOnline::persist()
{
    return state_->persist();
}

void VeyraOnline::associate(const std::optional<OsuPlayer>& player)
{
    const std::weak_ptr<State> weak = state_;
    const std::shared_ptr<VeyraStore> store = state_->store;
    const std::string revision = State::onMain(weak, [](State& self) {
        core::check(self.ready.value() && !self.closed);
        self.cancelWork();
        return core::randomUuid();
    });
    const core::FairMutex::Guard files(store->mutex());
    core::ensureActive();
    core::nonCancellable([&] {
        VeyraSettings next = state_->settings.value();
        next.player = player;
        next.revision = revision;
        store->writeAssociation(next);
        store->deleteScores();
        State::onMain(weak, [player, revision](State& self) {
            // Choices made meanwhile stay: only the link changes.
            VeyraSettings latest = self.settings.value();
            latest.player = player;
            latest.revision = revision;
            self.setSettings(std::move(latest));
            self.snapshots.clear();
            self.player.set(player ? std::optional(withoutFigures(*player)) : std::nullopt);
            self.scores.set({});
            self.updatedAt.set(std::nullopt);
            self.updating.set(false);
            self.message.set(std::nullopt);
            self.started = false;
        });
    });
}

const core::StateFlow<std::string>& VeyraOnline::authKey() const
{
    return state_->authKey;
}
const core::StateFlow<bool>& VeyraOnline::loading() const
{
    return state_->loading;
}
const core::StateFlow<bool>& VeyraOnline::configured() const
{
    return state_->configured;
}
const core::StateFlow<bool>& VeyraOnline::hasMore() const
{
    return state_->constantFalse;
}
const core::StateFlow<bool>& VeyraOnline::ready() const
{
    return state_->ready;
}
const core::StateFlow<bool>& VeyraOnline::loadingMore() const
{
    return state_->constantFalse;
}
const core::StateFlow<std::optional<std::string>>& VeyraOnline::message() const
{
    return state_->message;
}
const core::StateFlow<Ruleset>& VeyraOnline::mode() const
{
    return state_->mode;
}
const core::StateFlow<std::optional<OsuPlayer>>& VeyraOnline::player() const
{
    return state_->player;
}
const core::StateFlow<bool>& VeyraOnline::updating() const
{
    return state_->updating;
}
const core::StateFlow<bool>& VeyraOnline::recent() const
{
    return state_->recent;
}
const core::StateFlow<std::vector<OsuScore>>& VeyraOnline::scores() const
{
    return state_->scores;
}
const core::StateFlow<std::optional<std::int64_t>>& VeyraOnline::updatedAt() const
{
    return state_->updatedAt;
}
const core::StateFlow<VeyraSettings>& VeyraOnline::settings() const
{
    return state_->settings;
}
const std::shared_ptr<VeyraApi>& VeyraOnline::api() const
{
    return state_->api;
}

} // namespace osu::online
