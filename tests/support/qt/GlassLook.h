#pragma once

#include <ostream>

namespace testing_support {

/// A theme a piece of glass is drawn in: dark or light, the accent, and the glass-frost setting
/// (the backdrop is blurred before it is refracted).
struct GlassLook {
    const char* name;
    bool dark;
    const char* accent;
    bool frost;
};

inline void PrintTo(const GlassLook& look, std::ostream* out)
{
    *out << look.name;
}

} // namespace testing_support
