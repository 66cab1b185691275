#pragma once

#include <cstdint>
#include <string_view>

namespace djmax::ui {

/// The pictures of the key modes and the slide of the mode banner.
struct ModeImages {
    /// The key-mode picker's chip picture; anything but 5, 6 and 8 shows the 4B one.
    [[nodiscard]] static std::string_view chip(std::int32_t mode);
    /// The mode title picture of the banner, in its light-theme form on a light palette.
    [[nodiscard]] static std::string_view title(std::int32_t mode, bool dark);
    /// Where an incoming banner image starts: a quarter of its width to the right when the
    /// mode goes up, to the left when it goes down.
    [[nodiscard]] static int enterFrom(bool up, int fullWidth) { return up ? fullWidth / 4 : -fullWidth / 4; }
    /// Where the outgoing image goes: a fifth of its width the other way.
    [[nodiscard]] static int exitTo(bool up, int fullWidth) { return up ? -fullWidth / 5 : fullWidth / 5; }
};

} // namespace djmax::ui
