#include "osu/online/OsuOnline.h"

#include "osu/online/OfficialMapping.h"
#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuStorage.h"
#include "osu/online/ShownFailure.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/Job.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <unordered_set>

namespace osu::online {

struct OsuOnline::State : std::enable_shared_from_this<OsuOnline::State> {
    explicit State(Parts&& parts)
        : api(std::move(parts.api))
        , storage(std::move(parts.storage))
        , cache(std::move(parts.cache))
        , storageKey(std::move(parts.storageKey))
        , veyra(std::move(parts.veyra))
        , enabled(parts.enabled)
        , clock(parts.clock)
        , report(std::move(parts.report))
        , scope(parts.parent.child())
    {
    }

    std::shared_ptr<OsuApi> api;
    std::shared_ptr<OsuAccountStorage> storage;
    std::shared_ptr<OsuScoreCache> cache;
    std::string storageKey;
    std::shared_ptr<PrivateScoresView> veyra;
    bool enabled;
    core::Clock& clock;
    core::Scope::FailureHandler report;

    core::StateFlow<bool> ready { false };
    core::StateFlow<bool> configured { false };
    core::StateFlow<std::string> authKey { std::string() };
    core::StateFlow<Ruleset> mode { Ruleset::Osu };
    core::StateFlow<bool> recent { false };
    core::StateFlow<std::optional<OsuPlayer>> player { std::nullopt };
    core::StateFlow<std::vector<OsuScore>> scores { std::vector<OsuScore> {} };
    core::StateFlow<bool> loading { false };
    core::StateFlow<bool> loadingMore { false };
    core::StateFlow<bool> updating { false };
    core::StateFlow<std::optional<std::string>> message { std::nullopt };
    core::StateFlow<std::optional<std::int64_t>> updatedAt { std::nullopt };
    core::StateFlow<bool> hasMore { true };

    // Main only.
    std::optional<std::int64_t> authorizedUid;
    std::string authorizedRevision;
    std::optional<core::Job> job;
    /// Read off Main once the file mutex is held, so a stale job never writes.
    std::atomic<std::uint32_t> generation { 0 };
    std::vector<std::pair<std::string, OsuScoreSnapshot>> snapshots;
    bool modeChosen = false;
    bool loadStarted = false;
    bool loaded = false;
    bool active = false;
    bool started = false;
    bool refreshAfterLoad = false;
    bool closed = false;

    /// Serialises every write and deletion of the cache and selection files.
    core::FairMutex fileMutex;
    std::shared_ptr<OsuCloudAuth> cloud;
    core::Scope scope;

    [[nodiscard]] std::string currentKey() const { return snapshotKey(mode.value(), recent.value()); }

    [[nodiscard]] const OsuScoreSnapshot* snapshot(const std::string& key) const
    {
        for (const auto& [name, value] : snapshots) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }

    void putSnapshot(const std::string& key, OsuScoreSnapshot value)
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

    void stopJob()
    {
        ++generation;
        if (job) {
            job->cancel();
            job.reset();
        }
    }

    [[nodiscard]] bool veyraActive() const { return veyra != nullptr && enabled && veyra->selected(); }

    void dropShown()
    {
        scores.set({});
        updatedAt.set(std::nullopt);
        hasMore.set(true);
        updating.set(false);
    }

    void showCached(bool keepPlayer)
    {
        if (const OsuScoreSnapshot* held = snapshot(currentKey())) {
            player.set(held->player);
            scores.set(held->scores);
            updatedAt.set(held->updated);
            hasMore.set(held->hasMore);
            updating.set(true);
            return;
        }
        if (!keepPlayer) {
            player.update([](std::optional<OsuPlayer> shown) {
                if (shown) {
                    shown = OsuPlayer { shown->id, shown->name, shown->avatar, shown->country, std::nullopt,
                        std::nullopt, std::nullopt, std::nullopt, std::nullopt, shown->defaultMode, std::nullopt };
                }
                return shown;
            });
        }
        dropShown();
    }

    /// Runs `change` on Main while this state lives; the calling job ends as cancelled otherwise.
    template <class F> static auto onMain(const std::weak_ptr<State>& weak, F change)
    {
        return core::callOnMain([weak, change = std::move(change)]() mutable {
            const std::shared_ptr<State> self = weak.lock();
            if (self == nullptr) {
                throw core::Cancelled();
            }
            return change(*self);
        });
    }

    void launchLoad();
    void finishLoad();
    void applyAuthentication();
    void refresh(bool more, bool checkAuthorization);
    void launchRefresh(std::int64_t uid, bool more);
    void deleteCache();
};

std::string OsuOnline::snapshotKey(Ruleset mode, bool recent)
{
    return std::string(apiName(mode)) + (recent ? ":true" : ":false");
}

OsuOnline::OsuOnline(Parts parts)
    : state_(std::make_shared<State>(std::move(parts)))
{
    State& state = *state_;
    if (state.enabled && parts.request != nullptr && parts.cloudStorage != nullptr) {
        const std::weak_ptr<State> weak = state_;
        state.cloud = std::make_shared<OsuCloudAuth>(
            OsuCloudAuth::Collaborators { parts.request, parts.cloudStorage, state.scope, state.clock, parts.site,
                [weak] {
                    if (const std::shared_ptr<State> self = weak.lock()) {
                        self->applyAuthentication();
                    }
                },
                state.report });
    }
    if (state.enabled) {
        state.loadStarted = true;
        state.launchLoad();
    } else {
        state.ready.set(true);
        state.loaded = true;
    }
}

OsuOnline::~OsuOnline()
{
    close();
}

void OsuOnline::State::launchLoad()
{
    const std::weak_ptr<State> weak = weak_from_this();
    scope.launch(core::Dispatchers::io(), [weak, api = api, storage = storage, cache = cache, veyraView = veyra] {
        struct Finish {
            std::weak_ptr<State> weak;
            ~Finish()
            {
                // Start-up ends on Main even when the job was cancelled or failed.
                core::Dispatchers::main().post([weak = weak] {
                    if (const std::shared_ptr<State> self = weak.lock()) {
                        self->finishLoad();
                    }
                });
            }
        } finish { weak };
        try {
            if (veyraView) {
                veyraView->load();
            }
            std::optional<core::json::Value> selection;
            try {
                if (const std::optional<std::string> text = storage->readSelection()) {
                    core::json::Value parsed = core::json::parse(*text);
                    if (parsed.isObject()) {
                        selection = std::move(parsed);
                    }
                }
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception&) {
            }
            std::optional<OsuScoreCacheData> document;
            if (cache) {
                document = cache->read();
            }
            core::ensureActive();
            // By value: a cancelled job may leave before Main runs this.
            const std::shared_ptr<OsuCloudAuth> signIn
                = onMain(weak, [selection = std::move(selection), document = std::move(document)](State& self) {
                      if (selection) {
                          if (const std::optional<std::int64_t> index = memberLong(*selection, "mode")) {
                              self.mode.set(rulesetFromIndex(
                                  static_cast<std::int32_t>(std::clamp<std::int64_t>(*index, INT32_MIN, INT32_MAX))));
                              self.modeChosen = true;
                          }
                      }
                      bool recentChosen = false;
                      if (selection) {
                          if (const core::json::Value* flag = selection->find("recent")) {
                              const std::optional<std::string_view> text = core::json::primitiveContent(*flag);
                              recentChosen = text && core::json::parseBoolean(*text) == true;
                          }
                      }
                      self.recent.set(recentChosen);
                      if (document && self.cloud) {
                          self.authorizedUid = document->uid;
                          self.authorizedRevision = document->revision;
                          for (const OsuScoreSnapshot& held : document->snapshots) {
                              self.putSnapshot(snapshotKey(rulesetFromIndex(held.mode), held.recent), held);
                          }
                          if (const OsuScoreSnapshot* shown = self.snapshot(self.currentKey())) {
                              self.player.set(shown->player);
                          } else {
                              self.player.set(document->snapshots.empty()
                                      ? std::nullopt
                                      : std::optional(document->snapshots.back().player));
                          }
                          self.showCached(false);
                          self.authKey.set("cached:" + document->revision + ":" + core::decimalText(document->uid));
                      }
                      self.ready.set(true);
                      return self.cloud;
                  });
            if (signIn) {
                signIn->load();
            }
            onMain(weak, [](State& self) {
                self.applyAuthentication();
                return 0;
            });
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            core::Dispatchers::main().post([weak] {
                if (const std::shared_ptr<State> self = weak.lock()) {
                    self->message.set(std::string(texts::kAuthCheckFailedKept));
                }
            });
        }
    });
}

void OsuOnline::State::finishLoad()
{
    ready.set(true);
    loaded = true;
    if (closed || !refreshAfterLoad) {
        return;
    }
    refreshAfterLoad = false;
    loading.set(false);
    if (veyraActive()) {
        started = false;
    } else {
        refresh(false, false);
    }
}

void OsuOnline::State::applyAuthentication()
{
    if (cloud == nullptr || !cloud->statusKnown().value() || closed) {
        return;
    }
    const std::optional<OsuPlayer> user = cloud->user().value();
    const bool linked = cloud->linked().value();
    const std::string revision = cloud->revision().value();
    const std::optional<OsuPlayer> linkedPlayer = linked && user && user->id > 0 ? user : std::nullopt;
    const std::optional<std::int64_t> linkedId = linkedPlayer ? std::optional(linkedPlayer->id) : std::nullopt;
    const std::string key = std::string("cloud:") + (linked ? "true" : "false") + ":" + revision + ":"
        + (linkedId ? core::decimalText(*linkedId) : std::string("null"));
    if (key == authKey.value()) {
        return;
    }
    const bool keep = authorizedUid == linkedId && linkedPlayer && authorizedRevision == revision;
    stopJob();
    loading.set(false);
    loadingMore.set(false);
    message.set(std::nullopt);
    if (!keep) {
        snapshots.clear();
        dropShown();
        deleteCache();
    }
    authorizedUid = linkedId;
    authorizedRevision = revision;
    configured.set(linkedPlayer.has_value());
    if (!keep || !player.value()) {
        player.set(linkedPlayer);
    }
    if (linkedPlayer && !modeChosen) {
        if (linkedPlayer->defaultMode) {
            if (const std::optional<Ruleset> preferred = rulesetByApiName(*linkedPlayer->defaultMode)) {
                mode.set(*preferred);
            }
        }
        modeChosen = true;
    }
    api->configure(cloud);
    authKey.set(key);
    if (loaded && active && configured.value() && !veyraActive()) {
        started = true;
        refresh(false, true);
    }
}

void OsuOnline::State::deleteCache()
{
    if (cache == nullptr) {
        return;
    }
    scope.launch(core::Dispatchers::io(), [self = shared_from_this()] {
        // Once begun, the deletion ends even when the view closes meanwhile.
        core::nonCancellable([&] {
            const core::FairMutex::Guard files(self->fileMutex);
            self->cache->remove();
        });
    });
}

void OsuOnline::State::refresh(bool more, bool checkAuthorization)
{
    if (!enabled || closed) {
        return;
    }
    if (!loaded) {
        refreshAfterLoad = true;
        loading.set(true);
        return;
    }
    if (configured.value() && ready.value()) {
        if (!authorizedUid || (loading.value() && more)) {
            return;
        }
        started = true;
        stopJob();
        loading.set(true);
        loadingMore.set(more);
        message.set(std::nullopt);
        if (updatedAt.value()) {
            updating.set(true);
        }
        launchRefresh(*authorizedUid, more);
        return;
    }
    loading.set(false);
    if (checkAuthorization && cloud) {
        (void)cloud->check();
    }
    message.set(std::string(texts::kRefreshUnavailable));
}

namespace {

std::string scoreIdentity(const OsuScore& score)
{
    std::string identity;
    if (score.id) {
        identity = core::decimalText(*score.id);
        identity.insert(identity.begin(), '#');
        return identity;
    }
    identity = score.map.id ? core::decimalText(*score.map.id) : std::string("null");
    identity += ':';
    identity += score.time.value_or("null");
    return identity;
}

} // namespace

void OsuOnline::State::launchRefresh(std::int64_t uid, bool more)
{
    const Ruleset shownMode = mode.value();
    const bool shownRecent = recent.value();
    const std::string revision = authorizedRevision;
    const std::uint32_t number = generation;
    const auto offset = more ? static_cast<std::int32_t>(scores.value().size()) : 0;
    const std::weak_ptr<State> weak = weak_from_this();
    job = scope.launch(core::Dispatchers::io(),
        [weak, api = api, storage = storage, cache = cache, uid, shownMode, shownRecent, revision, number, more,
            offset] {
            // By value: the check runs on Main, which a cancelled job may have left already.
            const auto current = [number, uid, revision](const State& self) {
                return self.generation == number && self.authorizedUid == uid && self.authorizedRevision == revision;
            };
            try {
                const OsuPlayer p = api->player(core::decimalText(uid), shownMode);
                if (p.id != uid) {
                    throw core::InvalidState(std::string(texts::kPlayerMismatch));
                }
                std::vector<OsuScore> page = api->scores(uid, shownMode, shownRecent, offset);
                core::ensureActive();
                const std::optional<OsuScoreCacheData> document
                    // By value: a cancelled job may leave before Main runs this.
                    = onMain(weak,
                        [current, p, page = std::move(page), more, uid, revision, shownMode, shownRecent](
                            State& self) mutable -> std::optional<OsuScoreCacheData> {
                            if (!current(self)) {
                                return std::nullopt;
                            }
                            self.player.set(p);
                            const bool further = static_cast<std::int32_t>(page.size()) == OsuApi::kPageSize;
                            std::vector<OsuScore> list;
                            if (more) {
                                list = self.scores.value();
                                std::unordered_set<std::string> seen;
                                for (const OsuScore& shown : list) {
                                    seen.insert(scoreIdentity(shown));
                                }
                                for (OsuScore& added : page) {
                                    if (seen.insert(scoreIdentity(added)).second) {
                                        list.push_back(std::move(added));
                                    }
                                }
                            } else {
                                list = std::move(page);
                            }
                            const std::int64_t now = self.clock.wallMillis();
                            self.scores.set(list);
                            self.updatedAt.set(now);
                            self.hasMore.set(further);
                            self.putSnapshot(snapshotKey(shownMode, shownRecent),
                                OsuScoreSnapshot { indexOf(shownMode), shownRecent, p, std::move(list), now, further });
                            OsuScoreCacheData data { 1, uid, revision, {} };
                            for (const auto& [name, held] : self.snapshots) {
                                data.snapshots.push_back(held);
                            }
                            return data;
                        });
                if (document) {
                    const std::string selection = std::string("{\"mode\":") + core::decimalText(indexOf(shownMode))
                        + ",\"recent\":" + (shownRecent ? "true" : "false") + "}";
                    const std::shared_ptr<State> self = weak.lock();
                    if (self == nullptr) {
                        throw core::Cancelled();
                    }
                    const core::FairMutex::Guard files(self->fileMutex);
                    core::ensureActive();
                    if (self->generation == number) {
                        try {
                            if (cache) {
                                (void)cache->write(*document);
                            }
                        } catch (const core::Failure&) {
                            // The file keeps its previous content; the lists stay in memory.
                        }
                        try {
                            storage->writeSelection(selection);
                        } catch (const core::Failure&) {
                        }
                    }
                }
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                const std::exception_ptr failure = std::current_exception();
                core::Dispatchers::main().post([weak, number, failure] {
                    if (const std::shared_ptr<State> self = weak.lock(); self && self->generation == number) {
                        self->message.set(shownFailure(failure, texts::kRefreshFailed, self->report));
                    }
                });
            }
            core::Dispatchers::main().post([weak, number] {
                if (const std::shared_ptr<State> self = weak.lock(); self && self->generation == number) {
                    self->loading.set(false);
                    self->loadingMore.set(false);
                }
            });
        });
}

const core::StateFlow<std::string>& OsuOnline::authKey() const
{
    return state_->authKey;
}
const core::StateFlow<bool>& OsuOnline::loading() const
{
    return state_->loading;
}
const core::StateFlow<bool>& OsuOnline::configured() const
{
    return state_->configured;
}
const core::StateFlow<bool>& OsuOnline::hasMore() const
{
    return state_->hasMore;
}
const core::StateFlow<bool>& OsuOnline::ready() const
{
    return state_->ready;
}
const core::StateFlow<bool>& OsuOnline::loadingMore() const
{
    return state_->loadingMore;
}
const core::StateFlow<std::optional<std::string>>& OsuOnline::message() const
{
    return state_->message;
}
const core::StateFlow<Ruleset>& OsuOnline::mode() const
{
    return state_->mode;
}
const core::StateFlow<std::optional<OsuPlayer>>& OsuOnline::player() const
{
    return state_->player;
}
const core::StateFlow<bool>& OsuOnline::updating() const
{
    return state_->updating;
}
const core::StateFlow<bool>& OsuOnline::recent() const
{
    return state_->recent;
}
const core::StateFlow<std::vector<OsuScore>>& OsuOnline::scores() const
{
    return state_->scores;
}
const core::StateFlow<std::optional<std::int64_t>>& OsuOnline::updatedAt() const
{
    return state_->updatedAt;
}
const std::shared_ptr<OsuApi>& OsuOnline::api() const
{
    return state_->api;
}
const std::shared_ptr<OsuCloudAuth>& OsuOnline::cloud() const
{
    return state_->cloud;
}
const std::shared_ptr<PrivateScoresView>& OsuOnline::veyra() const
{
    return state_->veyra;
}
bool OsuOnline::enabled() const
{
    return state_->enabled;
}
bool OsuOnline::loaded() const
{
    return state_->loaded;
}
const std::string& OsuOnline::storageKey() const
{
    return state_->storageKey;
}

void OsuOnline::selectMode(Ruleset mode)
{
    State& state = *state_;
    if (mode == state.mode.value()) {
        return;
    }
    state.mode.set(mode);
    state.modeChosen = true;
    state.showCached(false);
    state.refresh(false, true);
}

void OsuOnline::selectRecent(bool recent)
{
    State& state = *state_;
    if (recent == state.recent.value()) {
        return;
    }
    state.recent.set(recent);
    state.showCached(true);
    state.refresh(false, true);
}

void OsuOnline::activate()
{
    State& state = *state_;
    if (!state.enabled || state.closed) {
        return;
    }
    state.active = true;
    if (state.started) {
        return;
    }
    state.started = true;
    if (state.loaded) {
        state.refresh(false, false);
    } else {
        state.refreshAfterLoad = true;
        state.loading.set(true);
    }
}

void OsuOnline::refresh(bool more, bool checkAuthorization)
{
    state_->refresh(more, checkAuthorization);
}

void OsuOnline::applyAuthentication()
{
    state_->applyAuthentication();
}

OsuScoresView& OsuOnline::current()
{
    if (state_->veyraActive()) {
        return *state_->veyra;
    }
    return *this;
}

bool OsuOnline::isVeyraActive() const
{
    return state_->veyraActive();
}

void OsuOnline::selectSource(bool veyra)
{
    State& state = *state_;
    if (state.veyra == nullptr || !state.enabled || !state.ready.value() || !state.veyra->ready().value()
        || state.veyra->selected() == veyra) {
        return;
    }
    if (!state.updatedAt.value()) {
        state.started = false;
    }
    state.stopJob();
    state.loading.set(false);
    state.loadingMore.set(false);
    state.veyra->cancelWork();
    state.veyra->select(veyra);
}

std::pair<OsuPlayer, std::vector<OsuScore>> OsuOnline::cardData(Ruleset mode)
{
    const std::weak_ptr<State> weak = state_;
    const auto [key, uid] = State::onMain(weak, [](State& self) {
        if (!self.authorizedUid || !self.configured.value() || !self.ready.value() || self.veyraActive()) {
            throw core::InvalidState(std::string(texts::kConnectAccountFirst));
        }
        return std::pair<std::string, std::int64_t>(self.authKey.value(), *self.authorizedUid);
    });
    const std::shared_ptr<OsuApi> api = state_->api;
    const auto same = [&weak, key = key, uid = uid] {
        State::onMain(weak, [key, uid](State& self) {
            OsuOnline::ensureSame(self, key, uid);
            return 0;
        });
    };
    OsuPlayer p = api->player(core::decimalText(uid), mode);
    if (p.id != uid) {
        throw core::InvalidState(std::string(texts::kPlayerMismatch));
    }
    same();
    std::vector<OsuScore> best;
    for (std::int32_t offset = 0; offset < 100; offset += OsuApi::kPageSize) {
        core::ensureActive();
        same();
        std::vector<OsuScore> page = api->scores(uid, mode, false, offset);
        same();
        const std::size_t taken = std::min<std::size_t>(page.size(), OsuApi::kPageSize);
        best.insert(best.end(), std::make_move_iterator(page.begin()),
            std::make_move_iterator(page.begin() + static_cast<std::ptrdiff_t>(taken)));
        if (page.size() < static_cast<std::size_t>(OsuApi::kPageSize)) {
            break;
        }
    }
    return { std::move(p), std::move(best) };
}

std::optional<OsuScoreSnapshot> OsuOnline::cachedSnapshot(Ruleset mode) const
{
    const State& state = *state_;
    if (!state.authorizedUid || !state.enabled || !state.ready.value()) {
        return std::nullopt;
    }
    const OsuScoreSnapshot* found = state.snapshot(snapshotKey(mode, false));
    if (found == nullptr) {
        found = state.snapshot(snapshotKey(mode, true));
    }
    if (found == nullptr || found->player.id != *state.authorizedUid || found->mode != indexOf(mode)) {
        return std::nullopt;
    }
    return *found;
}

void OsuOnline::ensureSameAuthorization(const std::string& authKey, std::int64_t userId) const
{
    ensureSame(*state_, authKey, userId);
}

void OsuOnline::ensureSame(const State& state, const std::string& authKey, std::int64_t userId)
{
    if (!state.enabled || !state.configured.value() || state.veyraActive() || state.authKey.value() != authKey
        || state.authorizedUid != userId) {
        throw core::InvalidState(std::string(texts::kAccountChanged));
    }
}

void OsuOnline::close()
{
    State& state = *state_;
    if (state.closed) {
        return;
    }
    state.closed = true;
    state.stopJob();
    if (state.veyra) {
        state.veyra->cancelWork();
        state.veyra->close();
    }
    state.api->configure(nullptr);
    state.scope.cancel();
}

} // namespace osu::online
