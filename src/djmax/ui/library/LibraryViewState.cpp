/*
 * Moves the library between its list, a song's detail and a pack's view by editing two plain
 * structs passed in by the caller: the view state (search, filter, open sections) and the
 * navigation (route, tab, mode, song). Opening a pack saves the current place as text in
 * libraryReturn; going back from home or leaving the first tab takes it out again. The catalog may
 * be null, which counts as holding no pack and no song.
 */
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

// Keeps the order of the codes that remain; a null catalog leaves none.
std::vector<std::string> knownPacks(const Catalog* catalog, std::vector<std::string> codes)
{
    std::erase_if(codes, [&](const std::string& code) { return !hasPackSongs(catalog, code); });
    return codes;
}

// Takes the applied query, not the typed one, and leaves out the route and twoPane.
LibraryReturn placeOf(const LibraryViewState& state, const LibraryNavigation& at)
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
    place.tab = at.tab;
    place.songId = at.songId;
    place.pattern = at.pattern;
    place.mode = at.mode;
    place.sourceMode = at.sourceMode;
    place.sourcePattern = at.sourcePattern;
    place.origin = at.origin;
    place.detailTransition = at.detailTransition;
    return place;
}

} // namespace

void openSong(LibraryNavigation& at, std::int32_t songId, const std::optional<std::string>& pattern,
    const std::string& origin, const std::string& transition, std::optional<std::int32_t> mode)
{
    at.songId = songId;
    at.pattern = pattern.value_or("SC");
    at.origin = origin;
    at.detailTransition = at.twoPane ? "none" : transition;
    // Has to come before `mode` is applied: opening in mode 6 from mode 4 keeps 4 here, and goBack
    // returns to it.
    at.sourceMode = at.mode;
    at.sourcePattern = at.pattern;
    if (mode) {
        at.mode = *mode;
    }
    at.route = "detail";
}

bool goBack(LibraryViewState& state, LibraryNavigation& at, const Catalog* catalog)
{
    if (at.route == "detail") {
        at.mode = at.sourceMode;
        at.pattern = at.sourcePattern;
        at.route = at.origin;
        return true;
    }
    // Uses up the saved place, so this counts as a step back even when its text does not read or
    // its song is gone; only the detail stays closed then.
    if (at.route == "home" && state.libraryReturn) {
        if (const std::optional<RestoredPlace> restored = restorePlace(state, catalog);
            restored && restored->songKnown) {
            reopenDetail(at, restored->place);
        }
        return true;
    }
    return false;
}

// Changes only the view; showPack moves the navigation and has to run afterwards, because the
// place saved here includes the tab and transition it overwrites.
bool openPack(LibraryViewState& state, const LibraryNavigation& at, const Catalog* catalog, const std::string& code)
{
    if (!hasPackSongs(catalog, code)) {
        return false;
    }
    // Saved before the view is cleared below. A second pack opened from the first keeps the
    // earlier place, so going back skips the packs between.
    if (!state.libraryReturn) {
        state.libraryReturn = libraryReturnText(placeOf(state, at));
    }
    state.query.clear();
    state.typedQuery.clear();
    state.filter = LibraryFilter();
    state.levels = false;
    state.grid = true;
    state.collapsedSearch.clear();
    // A pending restore of list positions belongs to the view that is being replaced.
    state.restoreLibrary.reset();
    // With the query now blank, sectionOpen looks in `expanded`. The code must be there only once:
    // toggleSection erases a single entry, and a duplicate would keep the section open.
    if (std::find(state.expanded.begin(), state.expanded.end(), code) == state.expanded.end()) {
        state.expanded.push_back(code);
    }
    state.pendingPack = code;
    return true;
}

void showPack(LibraryNavigation& at)
{
    at.detailTransition = "none";
    at.route = "home";
    at.tab = 0;
}

// Restores the view but not the navigation, which is left to reopenDetail.
std::optional<RestoredPlace> restorePlace(LibraryViewState& state, const Catalog* catalog)
{
    if (!state.libraryReturn) {
        return std::nullopt;
    }
    // Taken out and cleared before parsing, so a text that fails to parse is not tried again; the
    // rest of the view then stays as it was, apart from the pending pack.
    const std::string text = std::move(*state.libraryReturn);
    state.libraryReturn.reset();
    state.pendingPack.reset();
    LibraryReturn place;
    try {
        place = parseLibraryReturn(text);
    } catch (const std::exception&) {
        // Only our own texts are saved; one that does not read is dropped rather than half applied.
        return std::nullopt;
    }
    state.query = place.query;
    state.typedQuery = place.query;
    state.grid = place.grid;
    state.levels = place.levels;
    state.newest = place.newest;
    state.expanded = knownPacks(catalog, place.expanded);
    state.collapsedSearch = knownPacks(catalog, place.collapsedSearch);
    state.filter = place.filter.withPacks(knownPacks(catalog, place.filter.packs()));
    place.expanded = state.expanded;
    place.collapsedSearch = state.collapsedSearch;
    // The list positions are not put into the state here; they travel in this text, for the lists
    // to pick up.
    state.restoreLibrary = libraryReturnText(place);
    // Looked up before `place` is moved into the result.
    const bool songKnown = hasSong(catalog, place.songId);
    return RestoredPlace { std::move(place), songKnown };
}

// Brings back sourceMode, sourcePattern and origin too, so the next goBack leaves the detail for
// where it was first opened. twoPane keeps its present value.
void reopenDetail(LibraryNavigation& at, const LibraryReturn& place)
{
    at.tab = place.tab;
    at.songId = place.songId;
    at.pattern = place.pattern;
    at.mode = place.mode;
    at.sourceMode = place.sourceMode;
    at.sourcePattern = place.sourcePattern;
    at.origin = place.origin;
    at.detailTransition = place.detailTransition;
    at.route = "detail";
}

// Leaving tab 0 gives up the pack's view: the saved place is put back, but its detail is not
// reopened. Choosing tab 0 keeps the place saved.
void selectTab(LibraryViewState& state, LibraryNavigation& at, const Catalog* catalog, std::int32_t tab)
{
    if (tab != 0) {
        restorePlace(state, catalog);
    }
    at.tab = tab;
}

void toggleSection(LibraryViewState& state, const std::string& code)
{
    // The two lists mean opposite things: `expanded` names the open packs, `collapsedSearch` the
    // closed ones. Adding a code therefore opens a section without a query and closes it during a
    // search.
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
    // During a search a pack is open unless listed, so with an empty list all results show.
    return std::find(state.collapsedSearch.begin(), state.collapsedSearch.end(), code) == state.collapsedSearch.end();
}

} // namespace djmax::ui
