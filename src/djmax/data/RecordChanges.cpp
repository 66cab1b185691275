/*
 * Compares freshly fetched snapshots with what is already known, once against stored snapshots and
 * once against logged recommendation events. A chart is identified by its title number and pattern
 * within a key mode. Counting uses a hash index per stored snapshot, while event matching parses
 * the event's chart key and searches the fresh records directly. The indexes and found records
 * point into the caller's spans and live only for the duration of a call.
 */
#include "djmax/data/RecordChanges.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace djmax {
namespace {

/// How far in the future a record's update time may lie and still count.
constexpr std::int64_t kClockSkewMillis = 60'000;

// The pattern is a view of text owned by a record or an event's chart key, so a key must not
// outlive its source.
struct ChartKey {
    std::int32_t title;
    std::string_view pattern;

    bool operator==(const ChartKey&) const = default;
};

struct ChartKeyHash {
    std::size_t operator()(const ChartKey& key) const noexcept
    {
        // The cast to unsigned makes the arithmetic wrap for a negative title too, and equal keys
        // still hash alike.
        return std::hash<std::string_view> {}(key.pattern) * 31U + static_cast<std::uint32_t>(key.title);
    }
};

using RecordIndex = std::unordered_map<ChartKey, const Record*, ChartKeyHash>;

RecordIndex indexOf(const Snapshot* snapshot)
{
    RecordIndex index;
    // A key mode that was never stored gives an empty index, so countChangedRecords counts each of
    // its fresh records as new.
    if (snapshot == nullptr) {
        return index;
    }
    index.reserve(snapshot->scores.records.size());
    for (const Record& record : snapshot->scores.records) {
        // The index keeps addresses of the snapshot's own records, so that vector must not change
        // while the index is in use. If a chart occurs twice, the later record wins.
        index.insert_or_assign(ChartKey { record.title, record.pattern }, &record);
    }
    return index;
}

const Snapshot* storedOf(std::int32_t button, std::span<const Snapshot> stored)
{
    const Snapshot* found = nullptr;
    for (const Snapshot& snapshot : stored) {
        if (snapshot.scores.button == button) {
            // The loop goes on after a match, which is what lets a later snapshot of the same key
            // mode win.
            found = &snapshot;
        }
    }
    return found;
}

/// The title and pattern of a Record::key; none for a text that no record has as its key.
std::optional<ChartKey> parseChartKey(std::string_view key)
{
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t title = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + colon, title);
    // Twelve characters hold any 32-bit number; the longest, -2147483648, takes eleven.
    char digits[12];
    const std::string_view canonical(digits, std::to_chars(std::begin(digits), std::end(digits), title).ptr);
    // Writing the number back and comparing rejects spellings that parse but are not the canonical
    // form: "12:MX" gives title 12 and pattern "MX", while "012:MX" parses to 12, is written back
    // as "12" and is refused. An empty, partly numeric or overflowing title fails the other two
    // tests.
    if (error != std::errc() || end != key.data() + colon || canonical != key.substr(0, colon)) {
        return std::nullopt;
    }
    return ChartKey { title, key.substr(colon + 1) };
}

const Record* answeringRecord(const RecommendationEvent& event, std::span<const Snapshot> fresh)
{
    const std::optional<ChartKey> key = parseChartKey(event.chartKey);
    const auto snapshot = std::find_if(fresh.begin(), fresh.end(), [&](const Snapshot& candidate) {
        return candidate.scores.userNo == event.userNo && candidate.scores.button == event.button;
    });
    // The snapshot must match both player and key mode, so a result of another player never
    // answers the event.
    if (!key || snapshot == fresh.end()) {
        return nullptr;
    }
    const auto& records = snapshot->scores.records;
    const auto record = std::find_if(records.begin(), records.end(),
        [&](const Record& r) { return r.title == key->title && r.pattern == key->pattern; });
    return record == records.end() ? nullptr : &*record;
}

} // namespace

std::int32_t countChangedRecords(std::span<const Snapshot> fresh, std::span<const Snapshot> stored)
{
    std::int32_t changed = 0;
    for (const Snapshot& snapshot : fresh) {
        const RecordIndex index = indexOf(storedOf(snapshot.scores.button, stored));
        for (const Record& record : snapshot.scores.records) {
            const auto found = index.find(ChartKey { record.title, record.pattern });
            // The missing case is tested first because the iterator may only be dereferenced after
            // a hit.
            if (found == index.end() || !(*found->second == record)) {
                ++changed;
            }
        }
    }
    return changed;
}

std::vector<RecommendationEvent> observeEvents(
    std::vector<RecommendationEvent> events, std::span<const Snapshot> fresh, std::int64_t nowMillis)
{
    for (RecommendationEvent& event : events) {
        const Record* record = answeringRecord(event, fresh);
        // The score is comparable with the recommendation only while the chart's NEW group and
        // highest DJ POWER are those the event was logged with.
        if (record == nullptr || event.skipped || record->newTab != event.newTab || record->maxDjpower != event.maxDp) {
            continue;
        }
        const std::optional<std::int64_t> updated = record->updatedMillis();
        // An update at exactly the showing time does not count. With nowMillis at 1,000,000, times
        // up to 1,060,000 are accepted.
        if (!updated || *updated <= event.shownAt || *updated > nowMillis + kClockSkewMillis) {
            continue;
        }
        // The baseline never falls below the score at showing time. With a score of 98.5 and an
        // observed 99.1, a fresh 99.1 changes nothing and a 99.3 replaces the observation.
        const double baseline = std::max(event.score, event.observedScore.value_or(event.score));
        if (record->score <= baseline) {
            continue;
        }
        event.observedScore = record->score;
        event.observedAt = *updated;
        event.reached = record->score >= event.target;
    }
    return events;
}

} // namespace djmax
