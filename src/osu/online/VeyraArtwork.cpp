// The artwork checks of VeyraOnline: the maps of shown scores are checked against the official

#include "osu/online/OnlineTexts.h"
// data one at a time before their official covers show, and confirmed covers reach every shown
// and cached list of that map.

#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnline.h"
#include "osu/online/VeyraOnlineState.h"
#include "osu/online/VeyraStore.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <unordered_set>

namespace osu::online {

namespace {

constexpr std::string_view kRowPrefix = "osu-score:veyra:";

std::string part(const std::optional<std::int64_t>& value)
{
    return value ? core::decimalText(*value) : std::string("null");
}

/// Hands a failure that is not one of the app's own to the app's handler.
void reportUnexpected(const std::exception_ptr& failure, const core::Scope::FailureHandler& report)
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::Failure&) {
    } catch (...) {
        if (report) {
            report(failure);
        }
    }
}

/// What a check job carries from its start; it acts only while all of it still holds.
struct ArtworkTicket {
    std::string authKey;
    std::string snapshotKey;
    std::uint32_t artworkGeneration = 0;
    std::uint32_t refreshGeneration = 0;
};

std::vector<OsuScore> withCover(std::vector<OsuScore> scores, const std::string& key, const OsuMap& confirmed)
{
    for (OsuScore& score : scores) {
        if (VeyraOnline::artworkKey(score.map) == key) {
            score.map = score.map.withOfficialCover(confirmed.cover);
        }
    }
    return scores;
}

} // namespace

std::string VeyraOnline::artworkKey(const OsuMap& map)
{
    return part(map.id) + ":" + part(map.setId) + ":" + map.md5.value_or("null");
}

std::vector<std::int32_t> veyraRowPositions(const std::vector<std::string>& keys)
{
    std::vector<std::int32_t> positions;
    for (const std::string& key : keys) {
        if (!key.starts_with(kRowPrefix)) {
            continue;
        }
        const std::string_view digits = std::string_view(key).substr(key.rfind(':') + 1);
        std::int32_t position = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
            positions.push_back(position);
        }
    }
    return positions;
}

std::vector<OsuMap> visibleArtworkCandidates(
    const std::vector<std::int32_t>& positions, const std::vector<OsuScore>& scores)
{
    const auto size = static_cast<std::int64_t>(scores.size());
    std::vector<std::int64_t> rows;
    const auto add = [&rows](std::int64_t row) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    };
    std::optional<std::int64_t> greatest;
    for (const std::int32_t position : positions) {
        if (position >= 0 && position < size) {
            add(position);
            greatest = std::max<std::int64_t>(greatest.value_or(position), position);
        }
    }
    if (greatest) {
        add(*greatest + 1);
        add(*greatest + 2);
    }
    if (rows.size() > VeyraOnline::kCandidateLimit) {
        rows.resize(VeyraOnline::kCandidateLimit);
    }
    std::vector<OsuMap> maps;
    std::unordered_set<std::string> seen;
    for (const std::int64_t row : rows) {
        if (row < size && seen.insert(VeyraOnline::artworkKey(scores[static_cast<std::size_t>(row)].map)).second) {
            maps.push_back(scores[static_cast<std::size_t>(row)].map);
        }
    }
    return maps;
}

void VeyraOnline::State::note(const std::string& key, std::string text, bool trim)
{
    artworkNotes.update([&](ArtworkNotes notes) {
        const auto held
            = std::find_if(notes.begin(), notes.end(), [&](const auto& entry) { return entry.first == key; });
        if (held != notes.end()) {
            held->second = text;
        } else {
            notes.emplace_back(key, text);
        }
        return notes;
    });
    if (trim) {
        trimNotes();
    }
}

void VeyraOnline::State::trimNotes()
{
    artworkNotes.update([](ArtworkNotes notes) {
        if (notes.size() > kNoteLimit) {
            notes.erase(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(notes.size() - kNoteLimit));
        }
        return notes;
    });
}

void VeyraOnline::State::startArtwork()
{
    if (artworkOwner == nullptr || closed || (artworkJob && artworkJob->isActive())) {
        return;
    }
    const ArtworkTicket ticket { authKey.value(), currentKey(), ++artworkGeneration, refreshGeneration };
    const std::weak_ptr<State> weak = weak_from_this();
    artworkJob = scope.launch(core::Dispatchers::io(), [weak, api = api, ticket] {
        const auto current = [ticket](const State& self) {
            return self.authKey.value() == ticket.authKey && self.currentKey() == ticket.snapshotKey
                && self.artworkGeneration == ticket.artworkGeneration
                && self.refreshGeneration == ticket.refreshGeneration;
        };
        struct Finish {
            std::weak_ptr<State> weak;
            std::uint32_t generation;
            ~Finish()
            {
                core::Dispatchers::main().post([weak = weak, generation = generation] {
                    if (const std::shared_ptr<State> self = weak.lock();
                        self && self->artworkGeneration == generation) {
                        self->artworkJob.reset();
                    }
                });
            }
        } finish { weak, ticket.artworkGeneration };
        for (;;) {
            const std::optional<OsuMap> next = onMain(weak, [current](State& self) -> std::optional<OsuMap> {
                if (!current(self)) {
                    return std::nullopt;
                }
                const ArtworkNotes notes = self.artworkNotes.value();
                const std::vector<OsuScore> shown = self.scores.value();
                for (const OsuMap& candidate : self.artworkQueue) {
                    const std::string key = artworkKey(candidate);
                    const bool noted = std::any_of(
                        notes.begin(), notes.end(), [&](const auto& entry) { return entry.first == key; });
                    const bool needed = std::any_of(shown.begin(), shown.end(),
                        [&](const OsuScore& score) { return !score.map.cover && artworkKey(score.map) == key; });
                    if (!candidate.cover && !noted && needed) {
                        return candidate;
                    }
                }
                return std::nullopt;
            });
            if (!next) {
                return;
            }
            const std::string key = artworkKey(*next);
            try {
                const OsuMap checked = core::withTimeout(kArtworkCheckMillis, [&] { return api->verifyMap(*next); });
                core::ensureActive();
                const bool goOn = onMain(weak, [current, key, checked](State& self) {
                    if (!current(self)) {
                        return false;
                    }
                    if (checked.cover && checked.officialReference) {
                        self.scores.set(withCover(self.scores.value(), key, checked));
                        for (auto& [name, held] : self.snapshots) {
                            held.scores = withCover(std::move(held.scores), key, checked);
                        }
                        ++self.artworkRevision;
                        self.persistArtwork();
                        self.trimNotes();
                    } else {
                        self.note(key, std::string(texts::kArtworkUnconfirmed), false);
                    }
                    return true;
                });
                if (!goOn) {
                    return;
                }
            } catch (const core::TimeoutCancelled&) {
                onMain(weak, [key, generation = ticket.artworkGeneration](State& self) {
                    if (self.artworkGeneration == generation) {
                        self.note(key, std::string(texts::kArtworkCheckTimedOut), true);
                    }
                });
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                // The check's own words (a contradicting map, a refusal) are not what the row says.
                const std::exception_ptr failure = std::current_exception();
                onMain(weak, [key, failure, generation = ticket.artworkGeneration](State& self) {
                    reportUnexpected(failure, self.report);
                    if (self.artworkGeneration == generation) {
                        self.note(key, std::string(texts::kArtworkUnavailable), true);
                    }
                });
            }
        }
    });
}

void VeyraOnline::State::cancelArtwork(const ArtworkOwner& owner)
{
    if (owner != nullptr && owner != artworkOwner) {
        return;
    }
    artworkOwner = nullptr;
    artworkQueue.clear();
    ++artworkGeneration;
    if (artworkJob) {
        artworkJob->cancel();
        artworkJob.reset();
    }
}

void VeyraOnline::State::seedVerifiedMaps()
{
    const std::string& assets = api->hosts().assetsOrigin;
    std::vector<VerifiedMaps::Entry> entries;
    for (const OsuScore& score : scores.value()) {
        const OsuMap& map = score.map;
        if (map.provider != "veyra" || !map.officialReference || !map.id || *map.id < 1 || !map.setId || *map.setId < 1
            || !map.md5 || !isMd5Text(*map.md5) || map.cover != officialCoverAddress(assets, *map.setId)) {
            continue;
        }
        const auto held = std::find_if(
            entries.begin(), entries.end(), [&](const VerifiedMaps::Entry& entry) { return entry.first == *map.md5; });
        if (held != entries.end()) {
            held->second = map;
        } else {
            entries.emplace_back(*map.md5, map);
        }
    }
    if (!entries.empty()) {
        api->setVerifiedMaps(std::make_shared<const VerifiedMaps>(api->verifiedMaps()->with(entries)));
    }
}

void VeyraOnline::State::persistArtwork()
{
    if (closed || (persistArtworkJob && persistArtworkJob->isActive())) {
        return;
    }
    const std::weak_ptr<State> weak = weak_from_this();
    persistArtworkJob = scope.launch(core::Dispatchers::io(), [weak, store = store] {
        const auto revisionOf = [](const std::weak_ptr<State>& held) -> std::optional<std::uint32_t> {
            if (const std::shared_ptr<State> self = held.lock()) {
                return self->artworkRevision.load();
            }
            return std::nullopt;
        };
        try {
            for (;;) {
                core::delay(kArtworkSavePauseMillis);
                const std::optional<std::uint32_t> revision = revisionOf(weak);
                if (!revision) {
                    return;
                }
                {
                    const core::FairMutex::Guard files(store->mutex());
                    core::ensureActive();
                    const std::optional<OsuScoreCacheData> document
                        = onMain(weak, [](State& held) { return held.cacheDocument(); });
                    if (document) {
                        store->writeScores(*document);
                    }
                }
                if (revisionOf(weak) == revision) {
                    return;
                }
            }
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            core::Dispatchers::main().post([weak, failure] {
                if (const std::shared_ptr<State> self = weak.lock()) {
                    reportUnexpected(failure, self->report);
                    self->message.set(std::string(texts::kArtworkNotCached));
                }
            });
        }
    });
}

const core::StateFlow<VeyraOnline::ArtworkNotes>& VeyraOnline::artworkNotes() const
{
    return state_->artworkNotes;
}

const VeyraOnline::ArtworkOwner& VeyraOnline::artworkOwner() const
{
    return state_->artworkOwner;
}

void VeyraOnline::setArtworkOwner(ArtworkOwner owner)
{
    state_->artworkOwner = std::move(owner);
}

const std::vector<OsuMap>& VeyraOnline::artworkQueue() const
{
    return state_->artworkQueue;
}

void VeyraOnline::setArtworkQueue(std::vector<OsuMap> queue)
{
    state_->artworkQueue = std::move(queue);
}

void VeyraOnline::startArtwork()
{
    state_->startArtwork();
}

bool VeyraOnline::artworkRunning() const
{
    return state_->artworkJob && state_->artworkJob->isActive();
}

void VeyraOnline::cancelArtwork(const ArtworkOwner& owner)
{
    state_->cancelArtwork(owner);
}

void VeyraOnline::removeArtworkNote(const std::string& key)
{
    state_->artworkNotes.update([&key](ArtworkNotes notes) {
        std::erase_if(notes, [&key](const auto& entry) { return entry.first == key; });
        return notes;
    });
}

void VeyraOnline::checkVisibleArtwork(const ArtworkOwner& owner, const std::vector<std::int32_t>& positions)
{
    State& state = *state_;
    if (owner == nullptr || !state.settings.value().selected || !state.configured.value() || state.loading.value()) {
        return;
    }
    state.artworkOwner = owner;
    state.artworkQueue = visibleArtworkCandidates(positions, state.scores.value());
    state.startArtwork();
}

void VeyraOnline::retryArtwork(const OsuMap& map)
{
    State& state = *state_;
    if (state.artworkOwner == nullptr || !state.settings.value().selected || state.loading.value() || map.cover) {
        return;
    }
    const std::string key = artworkKey(map);
    removeArtworkNote(key);
    std::vector<OsuMap> queue { map };
    std::unordered_set<std::string> seen { key };
    for (const OsuMap& waiting : state.artworkQueue) {
        if (queue.size() < kCandidateLimit && seen.insert(artworkKey(waiting)).second) {
            queue.push_back(waiting);
        }
    }
    state.artworkQueue = std::move(queue);
    state.startArtwork();
}

} // namespace osu::online
