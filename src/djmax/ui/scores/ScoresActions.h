#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace djmax {
struct Record;
struct Recommendation;
struct Song;
} // namespace djmax

namespace djmax::ui {

/// What the scores screens ask of the room. Each runs on Main and returns at once; what blocks runs in
/// the room's or the repository's scope. An action left empty does nothing.
struct ScoresActions {
    /// Opens the song detail of a record's chart.
    std::function<void(const Record& record)> open;
    /// Opens a song's detail at a difficulty, from the statistics page.
    std::function<void(const Song& song, const std::string& pattern)> openSong;
    std::function<void(const std::string& tab)> boardTab;
    /// Stores the board order of the NEW (isNew) or BASIC part.
    std::function<void(bool isNew, bool ascending)> sort;
    /// After a failed refresh: the connection settings for "核对配置", else a new refresh.
    std::function<void()> retry;
    std::function<void(std::int32_t button)> changeMode;
    std::function<void(const std::string& subPage)> subPage;
    /// "换一个" (false) or "跳过" (true) on the main pick.
    std::function<void(bool skipped)> advance;
    /// Makes the recommendation of this list position the main pick.
    std::function<void(std::int32_t index)> choose;
    /// Stores (or with none removes) a goal. It must run in the repository's scope, not the page's,
    /// so that leaving the page never loses a write.
    std::function<void(std::int64_t user, std::int32_t button, std::optional<double> goal)> storeGoal;
    /// Opens a route of the room: "stats", "growth" or "b100-image".
    std::function<void(const std::string& route)> openRoute;
    std::function<void(bool expanded)> radarExpanded;
    std::function<void(const std::string& pack)> packFilter;
    std::function<void(const std::string& difficulty)> difficultyFilter;
};

} // namespace djmax::ui
