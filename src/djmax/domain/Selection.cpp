#include "djmax/domain/Selection.h"

#include "djmax/domain/Board.h"
#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

#include <algorithm>
#include <unordered_set>

namespace djmax {

namespace {

constexpr std::size_t kSelectionSize = 10;

} // namespace

std::vector<Selection> selection(std::span<const Record> records, bool isNew)
{
    const Board ranked = board(records);
    const std::optional<double> line = ranked.cutoff(isNew);
    if (!line) {
        return {};
    }
    std::unordered_set<std::string> seen;
    for (const Record& entry : isNew ? ranked.new_ : ranked.basic) {
        seen.insert(entry.key());
    }
    std::vector<Selection> result;
    for (const Record& record : records) {
        if (record.newTab != isNew || !record.djpower) {
            continue;
        }
        // Keys already on the board and repeated keys share one set: the first record of a
        // key off the board is its candidate.
        if (!seen.insert(record.key()).second) {
            continue;
        }
        const double gap = *line - *record.djpower;
        if (gap >= 0.0) {
            result.push_back(Selection{record, gap});
        }
    }
    std::stable_sort(result.begin(), result.end(),
        [](const Selection& a, const Selection& b) { return compareDoubles(a.gap, b.gap) < 0; });
    if (result.size() > kSelectionSize) {
        result.erase(result.begin() + kSelectionSize, result.end());
    }
    return result;
}

bool Selection::operator==(const Selection& other) const
{
    return record == other.record && sameValue(gap, other.gap);
}

std::int32_t Selection::hashCode() const
{
    return HashCode().add(record).add(gap).value();
}

std::string Selection::toString() const
{
    return TextForm("Selection").field("record", record).field("gap", gap).str();
}

} // namespace djmax
