/*
 * Lists the charts of one part that are off the board yet closest below its cutoff. The short
 * overload builds the board itself; the other takes a ranked one, which should come from the same
 * records. Candidates are grouped by key, reduced to one per chart, stripped of charts on the
 * board and ordered by their gap to the cutoff.
 */
#include "djmax/domain/Selection.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/Board.h"

#include <algorithm>

namespace djmax {

namespace {

// Upper bound on the result; fewer candidates give a shorter list.
constexpr std::size_t kSelectionSize = 10;

/// Orders charts by key (title, then pattern); the key text itself is never built.
bool keyLess(const Record& a, const Record& b)
{
    return a.title != b.title ? a.title < b.title : a.pattern < b.pattern;
}

bool sameKey(const Record& a, const Record& b)
{
    return a.title == b.title && a.pattern == b.pattern;
}

} // namespace

std::vector<Selection> selection(std::span<const Record> records, bool isNew)
{
    return selection(records, isNew, board(records));
}

std::vector<Selection> selection(std::span<const Record> records, bool isNew, const Board& ranked)
{
    const std::optional<double> line = ranked.cutoff(isNew);
    if (!line) {
        // Without a cutoff there is nothing to measure a gap against.
        return {};
    }
    std::vector<const Record*> onBoard;
    onBoard.reserve((isNew ? ranked.new_ : ranked.basic).size());
    for (const Record& entry : isNew ? ranked.new_ : ranked.basic) {
        // These pointers refer to entries of `ranked` and are used only within this call; the
        // result holds records of its own.
        onBoard.push_back(&entry);
    }
    const auto byKey = [](const Record* a, const Record* b) { return keyLess(*a, *b); };
    // The binary search below needs this order and must use the same comparator.
    std::sort(onBoard.begin(), onBoard.end(), byKey);

    // Candidates grouped by key, input order within a key: the first of a key that is not on
    // the board stands for it.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An absent `newTab` equals neither true nor false, so such a record is never a candidate.
        // The djpower test is what allows the dereference further down.
        if (records[i].newTab == isNew && records[i].djpower) {
            candidates.push_back(i);
        }
    }
    std::sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
        return keyLess(records[a], records[b]) || (sameKey(records[a], records[b]) && a < b);
    });
    struct Near {
        double gap;
        std::size_t index;
    };
    std::vector<Near> near;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Record& record = records[candidates[i]];
        // Looks at the previous candidate even if that one was itself skipped, so a chart is
        // represented by its first record only, even when a later one has a smaller gap.
        if (i > 0 && sameKey(records[candidates[i - 1]], record)) {
            continue;
        }
        if (std::binary_search(onBoard.begin(), onBoard.end(), &record, byKey)) {
            continue;
        }
        const double gap = *line - *record.djpower;
        // With a cutoff of 150.0, a DJ POWER of 149.25 gives a gap of 0.75 and stays, while 150.5
        // gives -0.5 and is dropped. A tie with the cutoff stays at gap 0, and a NaN gap fails the
        // test.
        if (gap >= 0.0) {
            near.push_back({ gap, candidates[i] });
        }
    }
    // A stable sort by gap is a sort by (gap, input position).
    const std::size_t count = std::min(kSelectionSize, near.size());
    // Only the first `count` elements are put in order; the rest are never read.
    std::partial_sort(
        near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(), [](const Near& a, const Near& b) {
            const int order = core::compareDoubles(a.gap, b.gap);
            return order != 0 ? order < 0 : a.index < b.index;
        });
    std::vector<Selection> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(Selection { records[near[i].index], near[i].gap });
    }
    return result;
}

bool Selection::operator==(const Selection& other) const
{
    // The gap is compared by bits, in line with the doubles inside the record.
    return record == other.record && core::sameValue(gap, other.gap);
}

std::int32_t Selection::hashCode() const
{
    return core::HashCode().add(record).add(gap).value();
}

std::string Selection::toString() const
{
    return core::TextForm("Selection").field("record", record).field("gap", gap).str();
}

} // namespace djmax
