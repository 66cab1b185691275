#include "djmax/ui/library/LibraryViewState.h"

#include "core/text/Whitespace.h"
#include "djmax/ui/library/LibraryReturn.h"

#include <algorithm>

namespace djmax::ui {

namespace {

bool hasPackSongs(const Catalog* catalog, std::string_view code)
{
    return catalog != nullptr
        && std::any_of(catalog->songs.begin(), catalog->songs.end(), [&](const Song& s) { return s.dlcCode == code; });
}

bool hasSong(const Catalog* catalog, std::int32_t songId)
{
    return catalog != nullptr
        && std::any_of(catalog->songs.begin(), catalog->songs.end(), [&](const Song& s) { return s.title == songId; });
}

std::vector<std::string> knownPacks(const Catalog* catalog, std::vector<std::string> codes)
{
    std::erase_if(codes, [&](const std::string& code) { return !hasPackSongs(catalog, code); });
    return codes;
}

LibraryReturn placeOf(const LibraryViewState& state)
{
    LibraryReturn place;
    place.query = state.query;
    place.filter = state.filter;
    place.grid = state.grid;
    place.levels = state.levels;
    place.newest = state.newest;
    place.expanded = state.expanded;
    place.collapsedSearch = state.collapsedSearch;
    place.index = state.index;
    place.offset = state.offset;
    place.levelIndex = state.levelIndex;
    place.levelOffset = state.levelOffset;
    place.tab = state.tab;
    place.songId = state.songId;
    place.pattern = state.pattern;
    place.mode = state.mode;
    place.sourceMode = state.sourceMode;
    place.sourcePattern = state.sourcePattern;
    place.origin = state.origin;
    place.detailTransition = state.detailTransition;
    return place;
}

} // namespace

void openSong(LibraryViewState& state, std::int32_t songId, const std::optional<std::string>& pattern,
    const std::string& origin, const std::string& transition, std::optional<std::int32_t> mode)
{
    state.songId = songId;
    state.pattern = pattern.value_or("SC");
    state.origin = origin;
    state.detailTransition = state.twoPane ? "none" : transition;
    state.sourceMode = state.mode;
    state.sourcePattern = state.pattern;
    if (mode) {
        state.mode = *mode;
    }
    state.route = "detail";
}

bool goBack(LibraryViewState& state, const Catalog* catalog)
{
    if (state.route == "detail") {
        state.mode = state.sourceMode;
        state.pattern = state.sourcePattern;
        state.route = state.origin;
        return true;
    }
    if (state.route == "home" && state.libraryReturn) {
        restorePlace(state, catalog, true);
        return true;
    }
    return false;
}

bool openPack(LibraryViewState& state, const Catalog* catalog, const std::string& code)
{
    if (!hasPackSongs(catalog, code)) {
        return false;
    }
    if (!state.libraryReturn) {
        state.libraryReturn = libraryReturnText(placeOf(state));
    }
    state.query.clear();
    state.typedQuery.clear();
    state.filter = LibraryFilter();
    state.levels = false;
    state.grid = true;
    state.collapsedSearch.clear();
    if (std::find(state.expanded.begin(), state.expanded.end(), code) == state.expanded.end()) {
        state.expanded.push_back(code);
    }
    state.detailTransition = "none";
    state.route = "home";
    state.tab = 0;
    state.pendingPack = code;
    return true;
}

void restorePlace(LibraryViewState& state, const Catalog* catalog, bool reopenDetail)
{
    if (!state.libraryReturn) {
        return;
    }
    const std::string text = std::move(*state.libraryReturn);
    state.libraryReturn.reset();
    LibraryReturn place;
    try {
        place = parseLibraryReturn(text);
    } catch (const std::exception&) {
        // Only our own texts are saved; one that does not read is dropped rather than half applied.
        return;
    }
    state.query = place.query;
    state.typedQuery = place.query;
    state.filter = place.filter.withPacks(knownPacks(catalog, place.filter.packs()));
    state.grid = place.grid;
    state.levels = place.levels;
    state.newest = place.newest;
    state.expanded = knownPacks(catalog, place.expanded);
    state.collapsedSearch = knownPacks(catalog, place.collapsedSearch);
    place.expanded = state.expanded;
    place.collapsedSearch = state.collapsedSearch;
    state.restoreLibrary = libraryReturnText(place);
    if (reopenDetail && hasSong(catalog, place.songId)) {
        state.tab = place.tab;
        state.songId = place.songId;
        state.pattern = place.pattern;
        state.mode = place.mode;
        state.sourceMode = place.sourceMode;
        state.sourcePattern = place.sourcePattern;
        state.origin = place.origin;
        state.detailTransition = place.detailTransition;
        state.route = "detail";
    }
}

void selectTab(LibraryViewState& state, const Catalog* catalog, std::int32_t tab)
{
    if (tab != 0) {
        restorePlace(state, catalog, false);
    }
    state.tab = tab;
}

void toggleSection(LibraryViewState& state, const std::string& code)
{
    std::vector<std::string>& codes = core::text::isBlank(state.query) ? state.expanded : state.collapsedSearch;
    if (const auto at = std::find(codes.begin(), codes.end(), code); at != codes.end()) {
        codes.erase(at);
    } else {
        codes.push_back(code);
    }
    state.packsTouched = true;
}

bool sectionOpen(const LibraryViewState& state, const std::string& code)
{
    if (core::text::isBlank(state.query)) {
        return std::find(state.expanded.begin(), state.expanded.end(), code) != state.expanded.end();
    }
    return std::find(state.collapsedSearch.begin(), state.collapsedSearch.end(), code) == state.collapsedSearch.end();
}

} // namespace djmax::ui
