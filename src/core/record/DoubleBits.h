#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace core {

/// The 64-bit pattern of a double with every NaN folded to the canonical NaN, so that
/// equality and hashing treat all NaNs as one value and keep 0.0 apart from -0.0.
[[nodiscard]] inline std::uint64_t canonicalBits(double value)
{
    return std::isnan(value) ? 0x7FF8000000000000ULL : std::bit_cast<std::uint64_t>(value);
}

/// Record equality: doubles by their bit patterns, everything else by ==.
template <class T> [[nodiscard]] bool sameValue(const T& a, const T& b)
{
    return a == b;
}

[[nodiscard]] inline bool sameValue(double a, double b)
{
    return canonicalBits(a) == canonicalBits(b);
}

template <class T> [[nodiscard]] bool sameValue(const std::optional<T>& a, const std::optional<T>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a.has_value() || sameValue(*a, *b);
}

template <class T> [[nodiscard]] bool sameValue(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameValue(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

/// The total order of doubles used for sorting: -0.0 before 0.0, every NaN after +infinity
/// and equal to any other NaN. Returns a negative, zero or positive number.
[[nodiscard]] inline int compareDoubles(double a, double b)
{
    if (a < b) {
        return -1;
    }
    if (a > b) {
        return 1;
    }
    // Equal by value, or at least one NaN: fall back to the canonical bit patterns, which
    // order -0.0 (sign bit set, read as negative) before 0.0 and put NaN last.
    const auto x = static_cast<std::int64_t>(canonicalBits(a));
    const auto y = static_cast<std::int64_t>(canonicalBits(b));
    return x < y ? -1 : (x > y ? 1 : 0);
}

/// A double truncated toward zero to a 32-bit integer: NaN gives 0, values out of range
/// saturate at the nearest end.
[[nodiscard]] inline std::int32_t truncateToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace core
