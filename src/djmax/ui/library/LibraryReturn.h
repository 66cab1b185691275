#pragma once

#include "djmax/ui/library/LibraryFilter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace djmax::ui {

/// The library's saved place, recorded when a song's pack is opened from its detail page and
/// restored when the user comes back: the library's view state and list positions, and the
/// detail page that was open. It lives only as its JSON text.
struct LibraryReturn {
    std::string query;
    LibraryFilter filter;
    bool grid = false;
    /// Takes precedence over `grid`.
    bool levels = false;
    bool newest = true;
    /// Open pack sections while the search text is blank.
    std::vector<std::string> expanded;
    /// Closed pack sections while a search text is given.
    std::vector<std::string> collapsedSearch;
    std::int32_t index = 0;
    std::int32_t offset = 0;
    std::int32_t levelIndex = 0;
    std::int32_t levelOffset = 0;
    std::int32_t tab = 0;
    std::int32_t songId = 0;
    std::string pattern;
    std::int32_t mode = 4;
    std::int32_t sourceMode = 4;
    std::string sourcePattern;
    std::string origin;
    std::string detailTransition;

    [[nodiscard]] bool operator==(const LibraryReturn& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// Reads a place: every one of the 19 keys is required; undeclared keys are ignored.
[[nodiscard]] LibraryReturn decodeLibraryReturn(const core::json::Value& value);
/// Writes every key, the filter as its own object.
void encodeLibraryReturn(core::json::ObjectWriter& writer, const LibraryReturn& place);

/// The place as JSON text, and read back from it (throwing the codec's failures).
[[nodiscard]] std::string libraryReturnText(const LibraryReturn& place);
[[nodiscard]] LibraryReturn parseLibraryReturn(std::string_view text);

} // namespace djmax::ui
