#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace djmax::ui {

struct RoomNavigation;

/// Where a list stands: its first visible item and that item's pixel offset.
struct ListPosition {
    std::int32_t index = 0;
    std::int32_t offset = 0;
    [[nodiscard]] bool operator==(const ListPosition&) const = default;
};

/// The scroll positions of the room's lists, by list key, so each page comes back where it was left.
/// The page hosts report positions and apply the ones the room asks for. Main only.
class ListPositions {
public:
    /// The board tab that key mode `mode` shows: its entry in `boardTabs` (ordered 4, 5, 6, 8).
    [[nodiscard]] static std::string_view boardTab(const std::array<std::string, 4>& boardTabs, std::int32_t mode);

    /// The key of a board's list: one list per key mode for "new", for "selection" and for every other tab.
    [[nodiscard]] static std::string boardList(std::string_view boardTab, std::int32_t mode);

    /// The key of the list that `page` shows with bottom tab `tab`: a route's own list or the shared
    /// "route" list; on "home" the tab's list, the library's by its level view, the scores tab's by its
    /// sub-page and board. Behind a detail opened from a card the board keeps the key mode it was opened in.
    [[nodiscard]] static std::string listForPage(const RoomNavigation& at, std::string_view page, std::int32_t tab,
        bool levels, const std::array<std::string, 4>& boardTabs);

    /// The key of the scores tab's list for key mode `mode`: "recommend" or the mode's board.
    [[nodiscard]] static std::string scoresList(
        std::string_view scoreTab, std::int32_t mode, const std::array<std::string, 4>& boardTabs);

    [[nodiscard]] ListPosition at(const std::string& list) const;
    void report(const std::string& list, ListPosition position);

    /// Makes `target` show `source`'s position at once, unless they are the same list or the source has
    /// scrolled past item `threshold`. True when it copied.
    bool align(const std::string& source, const std::string& target, std::int32_t threshold);

    /// The distance a page's top glow scrolls by: the first item's offset, or 100000 past the first item.
    [[nodiscard]] static std::int32_t scrollDistance(ListPosition position);

private:
    std::unordered_map<std::string, ListPosition> positions_;
};

} // namespace djmax::ui
