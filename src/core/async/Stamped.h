#pragma once

#include <cstdint>

namespace core {

/// A value computed in the background, with the stamp of the inputs it was computed for. A screen treats it
/// as current only while `stamp` equals the stamp of the inputs it shows now (see Generation).
template <class T> struct Stamped {
    T value {};
    std::uint64_t stamp = 0;

    [[nodiscard]] bool isFor(std::uint64_t current) const { return stamp == current; }

    bool operator==(const Stamped&) const = default;
};

} // namespace core
