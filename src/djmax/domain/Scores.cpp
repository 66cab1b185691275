/*
 * Checks a score report and reduces it to one record per chart. Both `checked` overloads first
 * have repeatedRecords validate everything and mark the duplicates, then keep the unmarked records
 * in input order. They differ only in how they gather the result: one copies, the other compacts
 * the vector in place.
 */
#include "djmax/domain/Scores.h"

#include "djmax/domain/DomainTexts.h"

#include "core/Failure.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/KeyModes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace djmax {

namespace {

bool isValid(const Record& record)
{
    // An absent DJ POWER is valid, but a present one must be finite and not negative. The pattern
    // has to be one that patternIndex knows.
    return record.title >= 0 && patternIndex(record.pattern).has_value() && record.level >= 1 && record.level <= 15
        && std::isfinite(record.score) && record.score >= 0.0 && record.score <= 100.0
        && (!record.djpower || (std::isfinite(*record.djpower) && *record.djpower >= 0.0));
}

} // namespace

namespace {

// Validates `scores` and marks each record that repeats an earlier one of its chart.
std::vector<bool> repeatedRecords(const Scores& scores)
{
    core::require(scores.success && scores.userNo >= 1);
    core::require(isKeyMode(scores.button));
    // A negative count turns into a huge unsigned number here and so fails the check.
    core::require(static_cast<std::size_t>(scores.count) == scores.records.size());
    for (const Record& record : scores.records) {
        core::require(isValid(record));
    }

    // The first record of a chart stays in its place, every later record of the same chart must
    // equal it. Positions sorted by chart (and by position within one) bring each chart's records
    // together without building a key text per record.
    const std::vector<Record>& records = scores.records;
    std::vector<std::uint32_t> order(records.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The views point into `records`, which saves copying pattern strings during the sort.
    const auto chart
        = [&records](std::uint32_t i) { return std::pair(records[i].title, std::string_view(records[i].pattern)); };
    // The position as last key puts the earliest record of a chart at the head of its group,
    // although std::sort is not stable.
    std::sort(order.begin(), order.end(),
        [&](std::uint32_t a, std::uint32_t b) { return std::pair(chart(a), a) < std::pair(chart(b), b); });
    std::vector<bool> repeated(records.size(), false);
    for (std::size_t i = 1; i < order.size(); ++i) {
        std::size_t first = i - 1;
        // Steps back over marked duplicates to the head of the preceding group. For equal records
        // at positions 0, 2 and 5, the last one skips 2 and is compared with 0. The first sorted
        // entry is never marked, so the index cannot run below zero.
        while (repeated[order[first]]) {
            --first;
        }
        if (chart(order[i]) == chart(order[first])) {
            if (!(records[order[i]] == records[order[first]])) {
                throw core::InvalidArgument(std::string(texts::kConflictingRecords));
            }
            // Marks are kept by input position, not by sorted position, which is how the callers
            // read them.
            repeated[order[i]] = true;
        }
    }
    return repeated;
}

} // namespace

std::vector<Record> Scores::checked(const Scores& scores)
{
    const std::vector<bool> repeated = repeatedRecords(scores);
    std::vector<Record> unique;
    unique.reserve(scores.records.size());
    for (std::size_t i = 0; i < scores.records.size(); ++i) {
        if (!repeated[i]) {
            unique.push_back(scores.records[i]);
        }
    }
    return unique;
}

std::vector<Record> Scores::checked(Scores&& scores)
{
    // This must come before the move, since it reads the records; if it throws, `scores` is still
    // intact.
    const std::vector<bool> repeated = repeatedRecords(scores);
    std::vector<Record> unique = std::move(scores.records);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        if (!repeated[i]) {
            // Avoids moving a record onto itself while no gap has opened yet.
            if (kept != i) {
                unique[kept] = std::move(unique[i]);
            }
            ++kept;
        }
    }
    // Drops the moved-from tail: with five records and index 2 repeated, 3 and 4 move down one
    // place, `kept` ends at 4 and one element goes.
    unique.erase(unique.begin() + static_cast<std::ptrdiff_t>(kept), unique.end());
    return unique;
}

std::int32_t Scores::hashCode() const
{
    return core::HashCode().add(success).add(userNo).add(nickname).add(button).add(count).add(records).value();
}

std::string Scores::toString() const
{
    return core::TextForm("Scores")
        .field("success", success)
        .field("userNo", userNo)
        .field("nickname", nickname)
        .field("button", button)
        .field("count", count)
        .field("records", records)
        .str();
}

} // namespace djmax
