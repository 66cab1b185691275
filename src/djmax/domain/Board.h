#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace djmax {

/// The B100 board of one key mode: the best 70 BASIC and best 30 NEW charts by DJ POWER.
struct Board {
    static constexpr std::size_t kBasicSize = 70;
    static constexpr std::size_t kNewSize = 30;

    // Every entry has a present, finite DJ POWER; only board() builds boards.

    /// BASIC part, highest DJ POWER first.
    std::vector<Record> basic;
    /// NEW part, highest DJ POWER first (`new` is a keyword).
    std::vector<Record> new_;

    /// The sum of the DJ POWER of the BASIC entries, then of the NEW entries, in order.
    [[nodiscard]] double total() const;
    /// The entry line of the NEW (isNew) or BASIC part: the DJ POWER of its last entry when
    /// the part is full, else nothing.
    [[nodiscard]] std::optional<double> cutoff(bool isNew) const;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const Board& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// The board of one key mode's records. Records without `newTab` or without a finite DJ POWER
/// are left out; among equal DJ POWER the earlier record ranks first.
[[nodiscard]] Board board(std::span<const Record> records);

} // namespace djmax
