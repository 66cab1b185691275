#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace djmax {

struct Board;

/// One record of a part's kind that is not on the board, with its distance below the entry line.
struct Selection {
    Record record;
    /// The entry line minus the record's DJ POWER; never negative.
    double gap = 0.0;

    /// Field by field; doubles by bit pattern.
    [[nodiscard]] bool operator==(const Selection& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// At most ten records of the NEW (isNew) or BASIC kind that lie closest below that part's
/// entry line, closest first; empty while the part is not full.
[[nodiscard]] std::vector<Selection> selection(std::span<const Record> records, bool isNew);
/// The same, for a caller that already holds `ranked`, the board of `records`.
[[nodiscard]] std::vector<Selection> selection(std::span<const Record> records, bool isNew, const Board& ranked);

} // namespace djmax
