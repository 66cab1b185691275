#pragma once

#include "djmax/domain/Record.h"

#include <cstddef>
#include <span>
#include <vector>

namespace djmax {

/// Board totals of a record list and of that list with one record's DJ POWER changed, equal
/// bit for bit to board(...).total() but without rebuilding the board for every change.
class BoardTotals {
public:
    explicit BoardTotals(std::span<const Record> records);

    /// board(records).total().
    [[nodiscard]] double total() const { return total_; }

    /// board(records′).total(), where records′ is the list with the DJ POWER of record `index`
    /// replaced by `djpower`.
    [[nodiscard]] double totalWith(std::size_t index, double djpower) const;

private:
    struct Ranked {
        double djpower;
        std::size_t index;
    };

    [[nodiscard]] static bool before(const Ranked& a, const Ranked& b);
    /// Adds the first `limit` entries of `part` to `sum` in order, with `index` moved to `djpower`.
    [[nodiscard]] static double sumWith(double sum, const std::vector<Ranked>& part, std::size_t limit, Ranked changed);

    std::span<const Record> records_;
    std::vector<Ranked> basic_;
    std::vector<Ranked> new_;
    double basicSum_ = 0.0;
    double total_ = 0.0;
};

} // namespace djmax
