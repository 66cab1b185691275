#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax::scenario {

/// 2024-06-01T00:00:00Z, the time every scenario record was updated.
inline constexpr std::int64_t kNow = 1717200000000;
inline constexpr std::int64_t kDay = 86400000;

inline Record chart(
    std::int32_t title, std::string pattern, std::int32_t floor, double score, double djpower, double maxDjpower)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.level = 12;
    r.score = score;
    r.djpower = djpower;
    r.maxDjpower = maxDjpower;
    r.newTab = false;
    r.floor = floor;
    r.updatedAt = "2024-06-01T00:00:00Z";
    return r;
}

/// The chart worth recommending: 95.00 % on floor 100, 40 of at most 50 DJ POWER.
inline Record candidate(std::int32_t title = 1, std::string pattern = "MX")
{
    return chart(title, std::move(pattern), 100, 95.0, 40.0, 50.0);
}

/// Eight neighbours on the candidate's floor scoring 96.0 to 97.4. Their own maximum differs
/// from the candidate's and they all stand at 45 DJ POWER, so none of them is recommended.
inline std::vector<Record> neighbours()
{
    std::vector<Record> records;
    for (std::int32_t i = 0; i < 8; ++i) {
        records.push_back(chart(10 + i, "HD", 100, 96.0 + 0.2 * i, 45.0, 60.0));
    }
    return records;
}

/// A candidate, a reference chart with the candidate's maximum at 95.20 % worth 41 DJ POWER,
/// and the eight neighbours: one safe recommendation (target 95.2, gain 1.0).
inline std::vector<Record> basic()
{
    std::vector<Record> records { candidate(), chart(2, "MX", 100, 95.2, 41.0, 50.0) };
    for (Record& r : neighbours()) {
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace djmax::scenario
