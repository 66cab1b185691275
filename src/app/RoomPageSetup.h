#pragma once

#include <memory>

namespace djmax::ui {
class RoomPages;
}

namespace app {

/// The DJMAX room's pages: the room's own, with each screen module's pages put in their place.
[[nodiscard]] std::shared_ptr<const djmax::ui::RoomPages> roomPages();

} // namespace app
