#pragma once

#include "djmax/domain/Catalog.h"
#include "djmax/ui/library/LibraryFilter.h"
#include "djmax/ui/library/LibraryNavigation.h"
#include "djmax/ui/library/LibraryReturn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// Everything the DJMAX room remembers about the library: the search, the filter, the chosen
/// view, the open pack sections, the level view's choice, the list positions and the saved place.
/// Where the pages stand (LibraryNavigation) is kept apart, by the room. The operations below are
/// the actions on both.
struct LibraryViewState {
    /// The applied search text and the one being typed.
    std::string query;
    std::string typedQuery;
    LibraryFilter filter;
    bool newest = true;
    bool levels = false;
    bool grid = false;
    std::vector<std::string> expanded;
    std::vector<std::string> collapsedSearch;
    bool packsTouched = false;
    std::int32_t levelMode = 4;
    std::string levelPattern = "SC";
    std::int32_t levelLevel = 15;
    /// The saved place as JSON text, the text of a pending scroll restore, the pack to bring into view.
    std::optional<std::string> libraryReturn;
    std::optional<std::string> restoreLibrary;
    std::optional<std::string> pendingPack;

    /// The first visible item and its offset, of the song list and of the level view.
    std::int32_t index = 0;
    std::int32_t offset = 0;
    std::int32_t levelIndex = 0;
    std::int32_t levelOffset = 0;

    friend bool operator==(const LibraryViewState&, const LibraryViewState&) = default;
};

/// A saved place that was put back: the place as it was read, and whether its song is still in
/// the catalog, so that its detail may be reopened.
struct RestoredPlace {
    LibraryReturn place;
    bool songKnown = false;
};

/// Opens a song's detail: difficulty `pattern` ("SC" without one), remembering where it came from
/// and the key mode and difficulty to restore on back; `mode`, when given, becomes current.
void openSong(LibraryNavigation& at, std::int32_t songId, const std::optional<std::string>& pattern,
    const std::string& origin, const std::string& transition, std::optional<std::int32_t> mode);

/// Back: from the detail to where it was opened, restoring key mode and difficulty; on the library
/// with a saved place, back to that place and its song. Returns false when there was nothing to go back to.
bool goBack(LibraryViewState& state, LibraryNavigation& at, const Catalog* catalog);

/// Shows pack `code` in the library's pack view, saving the place (with `at`, the detail it is
/// left from) first unless one is saved. False (and nothing changes) when the catalog has no song
/// of that pack. The caller then shows the library (showPack).
bool openPack(LibraryViewState& state, const LibraryNavigation& at, const Catalog* catalog, const std::string& code);

/// Where the pages go once a pack was opened: the library tab's home, without a transition.
void showPack(LibraryNavigation& at);

/// Restores the saved place and clears it. A text that cannot be read is dropped; pack codes the
/// catalog no longer has are left out, so a stale place never leads into a missing pack. None when
/// no place was put back.
std::optional<RestoredPlace> restorePlace(LibraryViewState& state, const Catalog* catalog);

/// Reopens the detail a restored place was left from; the caller checks `songKnown` first, so a
/// stale place never leads into a missing song.
void reopenDetail(LibraryNavigation& at, const LibraryReturn& place);

/// Selects a tab; any tab but the library's restores a saved place first.
void selectTab(LibraryViewState& state, LibraryNavigation& at, const Catalog* catalog, std::int32_t tab);

/// The open and closed pack sections after a tap on section `code`'s header: while searching
/// it toggles the code in `collapsedSearch`, else in `expanded`. Sets `packsTouched`.
void toggleSection(LibraryViewState& state, const std::string& code);

/// Whether pack section `code` is open for the current search.
[[nodiscard]] bool sectionOpen(const LibraryViewState& state, const std::string& code);

} // namespace djmax::ui
