#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax::ui {

/// The page a header row belongs to, and the room's states that its title and back button read.
/// During a page switch that page need not be the one `route` names.
struct HeaderPage {
    /// The page's route; never "detail", which carries its own header.
    std::string_view route = "home";
    /// On "home": the tab value whose page this is (3, 0, 1, 4, 2); not read elsewhere.
    std::int32_t section = 3;
    /// The scores tab's sub-page: "b100" or "recommend".
    std::string_view scoreTab = "b100";
    /// The library's place is saved while a pack is browsed from a song detail.
    bool libraryPlaceSaved = false;
    /// The title of the help topic "help-detail" shows.
    std::string_view helpTopicTitle;
};

/// The page header of the room's pages: the back button, the brand label and the page's title.
namespace headers {

/// Whether `route` has a header row; the song detail draws its own.
[[nodiscard]] bool shown(std::string_view route);

/// The page's title: "SONG SELECT", "BEST 100", "DLC 优惠", …; "关于" for a route not in the
/// table.
[[nodiscard]] std::string title(const HeaderPage& page);

/// Every page but "home" goes back; on "home" only the library does, while its place is saved.
[[nodiscard]] bool backShown(const HeaderPage& page);

} // namespace headers
} // namespace djmax::ui
