/*
 * Selects the records that form a board and computes its total and entry lines. board() runs
 * group() once for each value of newTab, and total() and cutoff() rely on what group() ensures: a
 * finite DJ POWER in every entry, and the highest first.
 */
#include "djmax/domain/Board.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <algorithm>
#include <cmath>

namespace djmax {

namespace {

struct Ranked {
    double djpower;
    std::size_t index;
};

std::vector<Record> group(std::span<const Record> records, bool isNew, std::size_t limit)
{
    std::vector<Ranked> kept;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        // An empty newTab equals neither true nor false, so such a record lands in neither part.
        if (record.newTab == isNew && record.djpower && std::isfinite(*record.djpower)) {
            kept.push_back({ *record.djpower, i });
        }
    }
    // A stable sort by DJ POWER, highest first, is a sort by (DJ POWER descending, input
    // position ascending); the key is unique, so a partial sort picks the same entries.
    const auto before = [](const Ranked& a, const Ranked& b) {
        const int order = core::compareDoubles(a.djpower, b.djpower);
        return order != 0 ? order > 0 : a.index < b.index;
    };
    // With 12 candidates and a limit of 70 this is 12, which keeps the sort's middle iterator
    // inside the vector.
    const std::size_t count = std::min(limit, kept.size());
    std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count), kept.end(), before);
    std::vector<Record> part;
    part.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        part.push_back(records[kept[i].index]);
    }
    return part;
}

} // namespace

Board board(std::span<const Record> records)
{
    return Board { group(records, false, Board::kBasicSize), group(records, true, Board::kNewSize) };
}

double Board::total() const
{
    // Floating-point sums depend on the order of addition, and BoardTotals adds in this same order
    // to match bit for bit.
    double sum = 0.0;
    for (const Record& record : basic) {
        sum += record.djpower.value();
    }
    for (const Record& record : new_) {
        sum += record.djpower.value();
    }
    return sum;
}

std::optional<double> Board::cutoff(bool isNew) const
{
    const std::vector<Record>& part = isNew ? new_ : basic;
    // With 69 BASIC entries there is no line yet; with 70 it is the 70th. The check also keeps
    // back() off an empty part.
    if (part.size() != (isNew ? kNewSize : kBasicSize)) {
        return std::nullopt;
    }
    return part.back().djpower;
}

std::int32_t Board::hashCode() const
{
    return core::HashCode().add(basic).add(new_).value();
}

std::string Board::toString() const
{
    return core::TextForm("Board").field("basic", basic).field("new", new_).str();
}

} // namespace djmax
