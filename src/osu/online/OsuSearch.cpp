#include "osu/online/OsuSearch.h"

#include "osu/online/OnlineTexts.h"
#include "osu/online/OsuApi.h"
#include "osu/online/ShownFailure.h"

#include "osu/data/BeatmapInput.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Job.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <new>
#include <unordered_set>

namespace osu::online {

namespace {

constexpr std::int64_t kRepeatWindow = 60'000;
constexpr std::int64_t kSpacing = 1'000;

/// The rule of choosing a difficulty: the preferred one only, else `wanted`, else the first of
/// `mode` (any mode when none), else the first; a match without an id falls through.
std::optional<std::int64_t> pickMap(const OsuMapset& set, std::optional<std::int64_t> preferred,
    std::optional<std::int64_t> wanted, std::optional<Ruleset> mode)
{
    if (preferred) {
        for (const OsuMap& map : set.maps) {
            if (map.id == preferred) {
                return preferred;
            }
        }
        return std::nullopt;
    }
    if (wanted) {
        for (const OsuMap& map : set.maps) {
            if (map.id == wanted) {
                return wanted;
            }
        }
    }
    for (const OsuMap& map : set.maps) {
        if (!mode || map.mode == indexOf(*mode)) {
            if (map.id) {
                return map.id;
            }
            break;
        }
    }
    return set.maps.empty() ? std::nullopt : set.maps.front().id;
}

} // namespace

struct OsuSearch::State : std::enable_shared_from_this<OsuSearch::State> {
    State(std::shared_ptr<OsuApi> client, core::Scope& parent, core::Clock& time, core::Scope::FailureHandler handler)
        : api(std::move(client))
        , clock(time)
        , report(std::move(handler))
        , scope(parent.child())
    {
    }

    std::shared_ptr<OsuApi> api;
    core::Clock& clock;
    core::Scope::FailureHandler report;

    core::StateFlow<std::string> query { std::string() };
    core::StateFlow<OsuSearchFilters> filters { OsuSearchFilters {} };
    core::StateFlow<std::vector<OsuMapset>> results { std::vector<OsuMapset> {} };
    core::StateFlow<bool> loading { false };
    core::StateFlow<bool> searched { false };
    core::StateFlow<std::optional<std::string>> message { std::nullopt };
    core::StateFlow<std::optional<std::int64_t>> total { std::nullopt };
    core::StateFlow<bool> hasMore { false };
    core::StateFlow<std::optional<OsuMapset>> openedSet { std::nullopt };
    core::StateFlow<std::optional<std::int64_t>> selectedMapId { std::nullopt };
    core::StateFlow<bool> detailLoading { false };
    core::StateFlow<std::optional<std::string>> detailMessage { std::nullopt };

    // Main only.
    std::optional<core::Job> searchJob;
    std::optional<core::Job> openJob;
    std::optional<std::int64_t> preferredMapId;
    std::optional<std::string> cursor;
    std::string appliedQuery;
    OsuSearchFilters appliedFilters;
    std::optional<std::int64_t> lookedUpMapId;
    /// Monotonic milliseconds; none while no page of the shown search has arrived.
    std::optional<std::int64_t> lastSearchAt;
    std::optional<std::int64_t> lastSubmitAt;
    std::uint32_t searchGeneration = 0;
    std::uint32_t openGeneration = 0;
    /// A refresh that waits out the spacing.
    core::DelayedPost refreshWait;
    core::Scope scope;

    void cancel()
    {
        refreshWait.cancel();
        ++searchGeneration;
        if (searchJob) {
            searchJob->cancel();
            searchJob.reset();
        }
        loading.set(false);
    }
};

OsuSearch::OsuSearch(
    std::shared_ptr<OsuApi> api, core::Scope& parent, core::Clock& clock, core::Scope::FailureHandler report)
    : state_(std::make_shared<State>(std::move(api), parent, clock, std::move(report)))
{
}

OsuSearch::~OsuSearch()
{
    close();
}

const core::StateFlow<std::string>& OsuSearch::query() const
{
    return state_->query;
}
const core::StateFlow<OsuSearchFilters>& OsuSearch::filters() const
{
    return state_->filters;
}
const core::StateFlow<std::vector<OsuMapset>>& OsuSearch::results() const
{
    return state_->results;
}
const core::StateFlow<bool>& OsuSearch::loading() const
{
    return state_->loading;
}
const core::StateFlow<bool>& OsuSearch::searched() const
{
    return state_->searched;
}
const core::StateFlow<std::optional<std::string>>& OsuSearch::message() const
{
    return state_->message;
}
const core::StateFlow<std::optional<std::int64_t>>& OsuSearch::total() const
{
    return state_->total;
}
const core::StateFlow<bool>& OsuSearch::hasMore() const
{
    return state_->hasMore;
}
const core::StateFlow<std::optional<OsuMapset>>& OsuSearch::openedSet() const
{
    return state_->openedSet;
}
const core::StateFlow<std::optional<std::int64_t>>& OsuSearch::selectedMapId() const
{
    return state_->selectedMapId;
}
const core::StateFlow<bool>& OsuSearch::detailLoading() const
{
    return state_->detailLoading;
}
const core::StateFlow<std::optional<std::string>>& OsuSearch::detailMessage() const
{
    return state_->detailMessage;
}

void OsuSearch::setQuery(std::string query)
{
    state_->query.set(std::move(query));
}
void OsuSearch::setFilters(OsuSearchFilters filters)
{
    state_->filters.set(std::move(filters));
}

void OsuSearch::submit(bool more)
{
    State& s = *state_;
    std::string searchQuery;
    OsuSearchFilters searchFilters;
    if (more) {
        if (s.loading.value() || !s.hasMore.value()) {
            return;
        }
        searchQuery = s.appliedQuery;
        searchFilters = s.appliedFilters;
    } else {
        searchQuery = std::string(core::text::trim(s.query.value()));
        searchFilters = s.filters.value();
    }
    // A bid or a link names its set itself: the filters of a keyword search have no part in it.
    const bool direct = parseBeatmapInput(searchQuery).kind != BeatmapInput::Kind::Invalid;
    OsuSearchFilters withoutMode = searchFilters;
    withoutMode.mode.reset();
    const bool filtersSetAside = direct && withoutMode.activeCount() >= 1;
    std::string requestText;
    if (!direct) {
        try {
            requestText = searchRequestText(searchQuery, searchFilters);
        } catch (const core::InvalidArgument& refused) {
            s.message.set(refused.message());
            return;
        }
        if (core::text::isBlank(requestText) && searchFilters.activeCount() == 0) {
            s.message.set(std::string(texts::kSearchEmpty));
            return;
        }
    }
    const std::int64_t now = s.clock.monotonicMillis();
    if (!more) {
        if (searchQuery == s.appliedQuery && searchFilters == s.appliedFilters && s.searched.value() && s.lastSearchAt
            && now - *s.lastSearchAt < kRepeatWindow) {
            s.message.set(std::string(texts::kSearchShown));
            return;
        }
    }
    if (s.lastSubmitAt && now - *s.lastSubmitAt < kSpacing) {
        s.message.set(std::string(texts::kSearchWait));
        return;
    }
    s.cancel();
    s.lastSubmitAt = now;
    const std::uint32_t number = s.searchGeneration;
    std::optional<std::string> sentCursor;
    if (!more) {
        s.appliedQuery = searchQuery;
        s.appliedFilters = searchFilters;
        s.results.set({});
        s.cursor.reset();
        s.hasMore.set(false);
        s.lookedUpMapId.reset();
        s.total.set(std::nullopt);
        s.lastSearchAt.reset();
    } else {
        sentCursor = s.cursor;
    }
    s.loading.set(true);
    s.message.set(std::nullopt);
    const std::weak_ptr<State> weak = state_;
    s.searchJob = s.scope.launch(core::Dispatchers::io(),
        [weak, api = s.api, searchQuery, requestText, mode = searchFilters.mode, sentCursor, searchFilters, number,
            more, filtersSetAside] {
            const auto onMain = [&weak](auto change) {
                core::Dispatchers::main().post([weak, change = std::move(change)]() mutable {
                    if (const std::shared_ptr<State> self = weak.lock()) {
                        change(*self);
                    }
                });
            };
            try {
                const BeatmapInput input = parseBeatmapInput(searchQuery);
                OsuSearchPage page;
                if (input.kind == BeatmapInput::Kind::Beatmap) {
                    const OsuMap map = api->beatmap(input.id);
                    if (!map.setId) {
                        throw core::InvalidState(std::string(texts::kNoPublicSet));
                    }
                    page.sets.push_back(api->beatmapset(*map.setId));
                    core::ensureActive();
                    onMain([number, id = map.id](State& self) {
                        if (self.searchGeneration == number) {
                            self.lookedUpMapId = id;
                        }
                    });
                    page.total = 1;
                } else if (input.kind == BeatmapInput::Kind::SetOnly) {
                    page.sets.push_back(api->beatmapset(input.id));
                    page.total = 1;
                } else {
                    page = api->search(requestText, mode, sentCursor, searchFilters);
                }
                core::ensureActive();
                onMain([number, more, sentCursor, filtersSetAside, page = std::move(page)](State& self) mutable {
                    if (self.searchGeneration != number) {
                        return;
                    }
                    if (filtersSetAside) {
                        self.message.set(std::string(texts::kDirectLookup));
                    }
                    std::vector<OsuMapset> list = more ? self.results.value() : std::vector<OsuMapset> {};
                    const bool brought = !page.sets.empty();
                    for (OsuMapset& set : page.sets) {
                        list.push_back(std::move(set));
                    }
                    std::unordered_set<std::int64_t> seen;
                    std::vector<OsuMapset> unique;
                    unique.reserve(list.size());
                    for (OsuMapset& set : list) {
                        if (seen.insert(set.id).second) {
                            unique.push_back(std::move(set));
                        }
                    }
                    self.results.set(std::move(unique));
                    self.cursor = page.cursor;
                    self.hasMore.set(
                        page.cursor && !core::text::isBlank(*page.cursor) && page.cursor != sentCursor && brought);
                    self.total.set(page.total);
                    self.searched.set(true);
                    self.lastSearchAt = self.clock.monotonicMillis();
                });
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                onMain([number, failure = std::current_exception()](State& self) {
                    if (self.searchGeneration == number) {
                        self.message.set(shownFailure(failure, texts::kSearchFailed, self.report));
                    }
                });
            }
            onMain([number](State& self) {
                if (self.searchGeneration == number) {
                    self.loading.set(false);
                }
            });
        });
}

void OsuSearch::refresh()
{
    State& s = *state_;
    s.refreshWait.cancel();
    if (!s.searched.value() && !s.loading.value()) {
        return;
    }
    if (core::text::trim(s.query.value()) == s.appliedQuery && s.filters.value() == s.appliedFilters) {
        return;
    }
    const std::int64_t now = s.clock.monotonicMillis();
    if (s.lastSubmitAt && now - *s.lastSubmitAt < kSpacing) {
        s.refreshWait = core::Dispatchers::main().postDelayed(
            *s.lastSubmitAt + kSpacing - now, [weak = std::weak_ptr<State>(state_), self = this] {
                if (weak.lock()) {
                    self->refresh();
                }
            });
        return;
    }
    submit(false);
}

void OsuSearch::open(OsuMapset set, bool reload, std::optional<std::int64_t> preferredMapId)
{
    State& s = *state_;
    if (s.openJob) {
        s.openJob->cancel();
        s.openJob.reset();
    }
    const std::uint32_t number = ++s.openGeneration;
    s.preferredMapId = preferredMapId;
    s.openedSet.set(set);
    s.selectedMapId.set(pickMap(set, preferredMapId, s.lookedUpMapId, s.appliedFilters.mode));
    s.detailLoading.set(false);
    s.detailMessage.set(std::nullopt);
    if (!set.maps.empty() && !reload) {
        return;
    }
    s.detailLoading.set(true);
    const std::weak_ptr<State> weak = state_;
    s.openJob = s.scope.launch(core::Dispatchers::io(), [weak, api = s.api, id = set.id, number, preferredMapId] {
        const auto onMain = [&weak](auto change) {
            core::Dispatchers::main().post([weak, change = std::move(change)]() mutable {
                if (const std::shared_ptr<State> self = weak.lock()) {
                    change(*self);
                }
            });
        };
        try {
            OsuMapset full = api->beatmapset(id);
            core::ensureActive();
            onMain([number, preferredMapId, full = std::move(full)](State& self) {
                if (self.openGeneration != number) {
                    return;
                }
                self.openedSet.set(full);
                const std::optional<std::int64_t> chosen
                    = pickMap(full, preferredMapId, self.selectedMapId.value(), self.appliedFilters.mode);
                self.selectedMapId.set(chosen);
                if (preferredMapId && !chosen) {
                    self.detailMessage.set(std::string(texts::kMapUnavailable));
                }
                std::vector<OsuMapset> list = self.results.value();
                for (OsuMapset& row : list) {
                    if (row.id == full.id) {
                        row = full;
                    }
                }
                self.results.set(std::move(list));
            });
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            onMain([number, failure = std::current_exception()](State& self) {
                if (self.openGeneration == number) {
                    self.detailMessage.set(shownFailure(failure, texts::kDetailFailed, self.report));
                }
            });
        }
        onMain([number](State& self) {
            if (self.openGeneration == number) {
                self.detailLoading.set(false);
            }
        });
    });
}

void OsuSearch::cancel()
{
    state_->cancel();
}

void OsuSearch::clear()
{
    State& s = *state_;
    s.cancel();
    ++s.openGeneration;
    if (s.openJob) {
        s.openJob->cancel();
        s.openJob.reset();
    }
    s.detailLoading.set(false);
    s.results.set({});
    s.openedSet.set(std::nullopt);
    s.selectedMapId.set(std::nullopt);
    s.preferredMapId.reset();
    s.message.set(std::nullopt);
    s.detailMessage.set(std::nullopt);
    s.cursor.reset();
    s.lookedUpMapId.reset();
    s.total.set(std::nullopt);
    s.searched.set(false);
    s.hasMore.set(false);
    s.lastSearchAt.reset();
    s.appliedQuery.clear();
    s.appliedFilters = OsuSearchFilters {};
}

void OsuSearch::resetFilters()
{
    state_->filters.set(OsuSearchFilters {});
    clear();
    state_->message.set(std::string(texts::kFiltersReset));
}

std::optional<OsuMap> OsuSearch::selectedMap() const
{
    const std::optional<OsuMapset> set = state_->openedSet.value();
    if (!set) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> id = state_->selectedMapId.value();
    for (const OsuMap& map : set->maps) {
        if (map.id == id) {
            return map;
        }
    }
    return std::nullopt;
}

void OsuSearch::chooseMap(std::int64_t mapId)
{
    State& s = *state_;
    const std::optional<OsuMapset>& set = s.openedSet.value();
    if (!set
        || std::none_of(set->maps.begin(), set->maps.end(), [mapId](const OsuMap& map) { return map.id == mapId; })) {
        return;
    }
    s.selectedMapId.set(mapId);
    if (s.preferredMapId) {
        s.preferredMapId = mapId;
    }
}

const OsuSearchFilters& OsuSearch::appliedFilters() const
{
    return state_->appliedFilters;
}

std::optional<std::int64_t> OsuSearch::preferredMapId() const
{
    return state_->preferredMapId;
}

void OsuSearch::close()
{
    clear();
    state_->scope.cancel();
}

} // namespace osu::online
