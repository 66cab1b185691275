#pragma once

#include "core/png/PngRestart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax::ui {

/// A finished B100 image: its PNG file (a UTF-8 path) and its pixel size. Equality, hash and text
/// form cover these three; `restarts` only tells the region reader where it may start inflating.
struct B100Document {
    std::string file;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<core::PngRestart> restarts;

    [[nodiscard]] bool operator==(const B100Document& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "B100Document(file=…, width=…, height=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax::ui
