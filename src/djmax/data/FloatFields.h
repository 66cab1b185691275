#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Helpers for the 32-bit float fields of the pack looks, which the domain's record helpers
// (written for doubles) do not cover.
namespace djmax::float_fields {

/// Bit pattern of a float with every NaN folded to one, so equal values hash equally.
[[nodiscard]] inline std::uint32_t bits(float value)
{
    return value != value ? 0x7FC00000U : std::bit_cast<std::uint32_t>(value);
}

[[nodiscard]] inline bool same(float a, float b)
{
    return bits(a) == bits(b);
}

[[nodiscard]] inline bool same(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] inline std::int32_t hash(const std::vector<float>& values)
{
    std::uint32_t hash = 1;
    for (const float value : values) {
        hash = hash * 31U + bits(value);
    }
    return static_cast<std::int32_t>(hash);
}

/// "[0.0, 0.5, 1.0]", each in the platform's shortest float form.
[[nodiscard]] std::string listText(const std::vector<float>& values);

} // namespace djmax::float_fields
