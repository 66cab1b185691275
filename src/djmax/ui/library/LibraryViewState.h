#pragma once

#include "djmax/domain/Catalog.h"
#include "djmax/ui/library/LibraryFilter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// Everything the DJMAX room remembers about the library and the song detail: the search,
/// the filter, the chosen view, the open pack sections, the level view's choice, the open song
/// and the saved place. The operations below are the room's actions on it.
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

    /// "home", "detail" or "favorites"; the room's tab and its current key mode.
    std::string route = "home";
    std::int32_t tab = 0;
    std::int32_t mode = 4;
    /// Side by side list and page: the detail opens without a jacket transition.
    bool twoPane = false;

    std::int32_t songId = 0;
    /// The detail's difficulty as asked; what it shows may fall back.
    std::string pattern = "SC";
    std::string origin = "home";
    std::string detailTransition = "none";
    std::int32_t sourceMode = 4;
    std::string sourcePattern = "SC";

    /// The first visible item and its offset, of the song list and of the level view.
    std::int32_t index = 0;
    std::int32_t offset = 0;
    std::int32_t levelIndex = 0;
    std::int32_t levelOffset = 0;

    friend bool operator==(const LibraryViewState&, const LibraryViewState&) = default;
};

/// Opens a song's detail: difficulty `pattern` ("SC" without one), remembering where it came from
/// and the key mode and difficulty to restore on back; `mode`, when given, becomes current.
void openSong(LibraryViewState& state, std::int32_t songId, const std::optional<std::string>& pattern,
    const std::string& origin, const std::string& transition, std::optional<std::int32_t> mode);

/// Back: from the detail to where it was opened, restoring key mode and difficulty; on the library
/// with a saved place, back to that place and its song. Returns false when there was nothing to go back to.
bool goBack(LibraryViewState& state, const Catalog* catalog);

/// Shows pack `code` in the library's pack view, saving the place first unless one is saved.
/// False (and nothing changes) when the catalog has no song of that pack.
bool openPack(LibraryViewState& state, const Catalog* catalog, const std::string& code);

/// Restores the saved place and clears it; with `reopenDetail` also its song's detail. A text that
/// cannot be read is dropped; pack codes the catalog no longer has are left out, and a song it no
/// longer has is not reopened, so a stale place never leads into a missing song or pack.
void restorePlace(LibraryViewState& state, const Catalog* catalog, bool reopenDetail);

/// Selects a tab; any tab but the library's restores a saved place first.
void selectTab(LibraryViewState& state, const Catalog* catalog, std::int32_t tab);

/// The open and closed pack sections after a tap on section `code`'s header: while searching
/// it toggles the code in `collapsedSearch`, else in `expanded`. Sets `packsTouched`.
void toggleSection(LibraryViewState& state, const std::string& code);

/// Whether pack section `code` is open for the current search.
[[nodiscard]] bool sectionOpen(const LibraryViewState& state, const std::string& code);

} // namespace djmax::ui
