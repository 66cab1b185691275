#pragma once

#include "osu/online/OsuRecords.h"
#include "osu/online/OsuSearchFilters.h"

#include "core/async/Scope.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace osu::online {

class OsuApi;

/// The official beatmap search and the set detail the search pages show: the form's text and
/// filters, the applied search with its merged pages and cursor, the opened set with its chosen
/// difficulty, and their flags and messages. It refuses searches that make no sense or come too
/// fast (spacing and repeats on the monotonic clock), and looks a beatmap id or link up directly.
/// Main thread; its jobs run on workers in a child of the scope it is given.
class OsuSearch {
public:
    OsuSearch(
        std::shared_ptr<OsuApi> api, core::Scope& parent, core::Clock& clock, core::Scope::FailureHandler report = {});
    ~OsuSearch();
    OsuSearch(const OsuSearch&) = delete;
    OsuSearch& operator=(const OsuSearch&) = delete;

    [[nodiscard]] const core::StateFlow<std::string>& query() const;
    [[nodiscard]] const core::StateFlow<OsuSearchFilters>& filters() const;
    [[nodiscard]] const core::StateFlow<std::vector<OsuMapset>>& results() const;
    [[nodiscard]] const core::StateFlow<bool>& loading() const;
    [[nodiscard]] const core::StateFlow<bool>& searched() const;
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& message() const;
    [[nodiscard]] const core::StateFlow<std::optional<std::int64_t>>& total() const;
    [[nodiscard]] const core::StateFlow<bool>& hasMore() const;
    [[nodiscard]] const core::StateFlow<std::optional<OsuMapset>>& openedSet() const;
    [[nodiscard]] const core::StateFlow<std::optional<std::int64_t>>& selectedMapId() const;
    [[nodiscard]] const core::StateFlow<bool>& detailLoading() const;
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& detailMessage() const;

    void setQuery(std::string query);
    void setFilters(OsuSearchFilters filters);

    /// A new search (more false) or the next page of the shown one. A bid or a link is looked up
    /// directly, whatever the filters; a note says so when filters were set.
    void submit(bool more = false);
    /// The mode or the filters changed where a search was made: a new search for the form's query
    /// and filters when they differ from the applied ones, waiting out the spacing between
    /// searches rather than being refused by it.
    void refresh();
    void open(OsuMapset set, bool reload = false, std::optional<std::int64_t> preferredMapId = std::nullopt);
    void cancel();
    void clear();
    /// Default filters, then clear, then "已重置筛选".
    void resetFilters();
    /// The opened set's difficulty whose id is the selected one.
    [[nodiscard]] std::optional<OsuMap> selectedMap() const;
    /// The difficulty chooser's pick: `mapId` becomes the selected difficulty when the opened set
    /// has it, and the preferred one too when one was asked for, so that a retry keeps the pick.
    void chooseMap(std::int64_t mapId);
    /// The filters of the search whose results are shown.
    [[nodiscard]] const OsuSearchFilters& appliedFilters() const;
    /// The difficulty the last open asked for; a retry asks for it again.
    [[nodiscard]] std::optional<std::int64_t> preferredMapId() const;
    /// Ends its jobs for good.
    void close();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace osu::online
