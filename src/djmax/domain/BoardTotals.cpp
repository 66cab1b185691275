/*
 * Ranks all usable records once, then answers what the total would be after one change by walking
 * the ranked lists. sumWith() does each walk, and the additions run in the order Board::total()
 * uses. The records are held as a span, so they must outlive this object.
 */
#include "djmax/domain/BoardTotals.h"

#include "core/record/DoubleBits.h"
#include "djmax/domain/Board.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace djmax {

namespace {

// Matches no record, so it marks a walk without a change.
constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

} // namespace

bool BoardTotals::before(const Ranked& a, const Ranked& b)
{
    // The board's stable sort by DJ POWER, highest first, as a sort on a unique key.
    const int order = core::compareDoubles(a.djpower, b.djpower);
    return order != 0 ? order > 0 : a.index < b.index;
}

BoardTotals::BoardTotals(std::span<const Record> records)
    : records_(records)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        if (record.newTab && record.djpower && std::isfinite(*record.djpower)) {
            (*record.newTab ? new_ : basic_).push_back({ *record.djpower, i });
        }
    }
    std::sort(basic_.begin(), basic_.end(), before);
    std::sort(new_.begin(), new_.end(), before);
    const Ranked none { 0.0, kNoIndex };
    basicSum_ = sumWith(0.0, basic_, Board::kBasicSize, none);
    total_ = sumWith(basicSum_, new_, Board::kNewSize, none);
}

double BoardTotals::sumWith(double sum, const std::vector<Ranked>& part, std::size_t limit, Ranked changed)
{
    // A change to a non-finite value only removes the record, as the board would leave it out.
    bool pending = changed.index != kNoIndex && std::isfinite(changed.djpower);
    std::size_t taken = 0;
    for (const Ranked& entry : part) {
        if (taken == limit) {
            return sum;
        }
        // The old entry is skipped without being counted, so the next one moves up.
        if (entry.index == changed.index) {
            continue;
        }
        // With limit 2 and values 90, 80, 70, changing the 70 to 85 adds 90 and then 85.
        if (pending && before(changed, entry)) {
            sum += changed.djpower;
            pending = false;
            if (++taken == limit) {
                return sum;
            }
        }
        sum += entry.djpower;
        ++taken;
    }
    // Reached when the changed record ranks below all others and there is still room.
    if (pending && taken < limit) {
        sum += changed.djpower;
    }
    return sum;
}

// `index` must lie within the records.
double BoardTotals::totalWith(std::size_t index, double djpower) const
{
    const Record& record = records_[index];
    if (!record.newTab) {
        return total_;
    }
    const Ranked changed { djpower, index };
    if (*record.newTab) {
        // BASIC is unaffected, so its stored sum is the starting point.
        return sumWith(basicSum_, new_, Board::kNewSize, changed);
    }
    return sumWith(sumWith(0.0, basic_, Board::kBasicSize, changed), new_, Board::kNewSize, Ranked { 0.0, kNoIndex });
}

} // namespace djmax
