#pragma once

#include "djmax/ui/chrome/LibraryItems.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace djmax {
struct Catalog;
}

namespace djmax::ui {

/// The catalog ready for the library tab: each song's search key made once, so that a search
/// typed letter by letter only compares keys. Until the library's own filter model takes over
/// the tab, a query keeps the songs whose name or composer holds it, in catalog order, grouped by
/// pack in the catalog's pack order.
class LibraryIndex {
public:
    LibraryIndex() = default;
    explicit LibraryIndex(std::shared_ptr<const Catalog> catalog);

    [[nodiscard]] bool loaded() const { return catalog_ != nullptr; }
    /// The catalog song numbered `title`, or null.
    [[nodiscard]] const Song* find(std::int32_t title) const;
    [[nodiscard]] LibrarySongs songs(std::string_view query) const;
    /// The charts of one key mode, difficulty and level by community floor, highest floor first.
    [[nodiscard]] std::vector<LevelGroupView> levels(std::int32_t mode, std::string_view pattern,
        std::int32_t level) const;

private:
    std::shared_ptr<const Catalog> catalog_;
    std::vector<std::string> keys_;
    std::unordered_map<std::int32_t, const Song*> byTitle_;
};

} // namespace djmax::ui
