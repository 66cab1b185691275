#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
struct Song;
struct Snapshot;
}

namespace djmax::ui {

/// The library's songs as its computation left them: the matches in display order, and the
/// same songs by pack with the packs' order. Pointers into a catalog the caller keeps alive.
struct LibrarySongs {
    std::vector<const Song*> matching;
    std::vector<std::string> packOrder;
    std::map<std::string, std::vector<const Song*>> groups;
    std::map<std::string, std::string> packNames;
};

/// One community floor of the level view and its charts (song, difficulty).
struct LevelGroupView {
    std::optional<std::int32_t> floor;
    std::optional<std::string> name;
    std::vector<std::pair<const Song*, std::string>> charts;
};

/// The library tab's own states.
struct LibraryListState {
    bool levels = false;
    bool grid = false;
    /// A computation has finished with the catalog present and matches the current inputs.
    bool ready = false;
    bool hasCatalog = false;
    std::string query;
    std::vector<std::string> expanded;
    std::vector<std::string> collapsedSearch;
    /// The filter asks for records (an achievement or a lowest rate).
    bool filterWantsRecords = false;
    bool achievementFilter = false;
    std::optional<std::string> catalogError;
    std::int32_t libraryMode = 4;
    std::string libraryPattern = "SC";
    std::int32_t libraryLevel = 1;
};

/// Songs per row of the pack grid and of the level view.
inline constexpr std::size_t JACKETS_PER_ROW = 4;

/// The library tab: the view switch, then the song list, the pack grid or the level view.
/// `snapshot` is the stored snapshot of the level view's key mode, if any; `anySnapshot` says
/// whether any key mode has one.
void libraryTabItems(QList<design::KeyedItem>& items, const LibraryListState& state, const LibrarySongs& songs,
    const std::vector<LevelGroupView>& levels, const Snapshot* snapshot, bool anySnapshot);

} // namespace djmax::ui
