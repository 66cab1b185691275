/*
 * Builds a record's 32-bit hash by feeding its fields to add, which picks a hashOf overload by
 * type and mixes the result into value_. Containers go through the same overloads for their
 * elements, and a nested record brings its own hashCode(). The order of add calls matters: 1 then
 * 2 gives 1 * 31 + 2 = 33, while 2 then 1 gives 63.
 */
#pragma once

#include "core/record/DoubleBits.h"
#include "core/record/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Folds field hashes in declaration order (hash × 31 + next, wrapping), the hash of every
/// value record of the domain; consistent with equality by bit pattern.
class HashCode {
public:
    template <class T> HashCode& add(const T& value)
    {
        // Unsigned arithmetic makes the wrap well defined; overflow of a signed int would not be.
        value_ = value_ * 31U + static_cast<std::uint32_t>(hashOf(value));
        return *this;
    }

    [[nodiscard]] std::int32_t value() const { return static_cast<std::int32_t>(value_); }

    [[nodiscard]] static std::int32_t hashOf(std::int32_t value) { return value; }
    [[nodiscard]] static std::int32_t hashOf(std::int64_t value) { return fold(static_cast<std::uint64_t>(value)); }
    [[nodiscard]] static std::int32_t hashOf(double value) { return fold(canonicalBits(value)); }
    [[nodiscard]] static std::int32_t hashOf(bool value) { return value ? 1231 : 1237; }
    [[nodiscard]] static std::int32_t hashOf(std::string_view value)
    {
        // std::hash promises equal results only within one run of the program, so hashes of texts
        // must not be stored.
        return fold(static_cast<std::uint64_t>(std::hash<std::string_view> {}(value)));
    }
    [[nodiscard]] static std::int32_t hashOf(const std::string& value) { return hashOf(std::string_view(value)); }

    template <class T>
    requires requires(const T& record) { record.hashCode(); }
    [[nodiscard]] static std::int32_t hashOf(const T& record) { return record.hashCode(); }

    template <class T> [[nodiscard]] static std::int32_t hashOf(const std::optional<T>& value)
    {
        return value ? hashOf(*value) : 0;
    }

    template <class T> [[nodiscard]] static std::int32_t hashOf(const std::vector<T>& values)
    {
        // Starting at 1 lets the length count: an empty list gives 1, a list of one 0 gives 31.
        std::uint32_t hash = 1;
        for (const T& value : values) {
            hash = hash * 31U + static_cast<std::uint32_t>(hashOf(value));
        }
        return static_cast<std::int32_t>(hash);
    }

    /// Order-independent, like the equality of OrderedMap.
    template <class K, class V> [[nodiscard]] static std::int32_t hashOf(const OrderedMap<K, V>& map)
    {
        std::uint32_t hash = 0;
        for (const auto& [key, value] : map) {
            hash += static_cast<std::uint32_t>(hashOf(key) ^ hashOf(value));
        }
        return static_cast<std::int32_t>(hash);
    }

private:
    [[nodiscard]] static std::int32_t fold(std::uint64_t bits)
    {
        // Mixes the upper half into the lower one, so values that differ only above bit 31 differ
        // in hash: 0x100000002 gives 2 ^ 1 = 3.
        return static_cast<std::int32_t>(bits ^ (bits >> 32));
    }

    std::uint32_t value_ = 0;
};

} // namespace core
