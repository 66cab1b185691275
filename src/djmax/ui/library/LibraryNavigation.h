#pragma once

#include <cstdint>
#include <string>

namespace djmax::ui {

/// Where the library's pages stand: the route and tab on screen, the key mode, and the open song
/// with what back puts back. Inside the DJMAX room the room owns these values and the library only
/// reads them; a library shown on its own keeps them itself.
struct LibraryNavigation {
    /// "home", "detail" or "favorites"; the tab and the current key mode.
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

    friend bool operator==(const LibraryNavigation&, const LibraryNavigation&) = default;
};

} // namespace djmax::ui
