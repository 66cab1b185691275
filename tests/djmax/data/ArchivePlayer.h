/*
 * Builds chart records and whole key-mode snapshots for a test player, so that a test states just
 * the values it cares about. `chart` makes the single records, and `archiveSnapshot` wraps a list
 * of them in scores, a DJ CLASS and a tier that agree on player number and nickname. Neither
 * helper sets `queriedAt`, so a test that depends on the time has to assign it.
 */
#pragma once

#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace djmax::test {

inline constexpr std::int64_t kArchiveUser = 4242;
inline constexpr const char* kArchiveNickname = "Kite";

/// A record of chart `title`:`pattern` as the archive service reports it.
inline Record chart(
    std::int32_t title, std::string pattern, double score, std::optional<std::string> updatedAt = std::nullopt)
{
    return Record { .title = title,
        .pattern = std::move(pattern),
        .level = 10,
        .score = score,
        .maxCombo = false,
        .djpower = 120.0,
        .maxDjpower = 150.0,
        .newTab = false,
        .updatedAt = std::move(updatedAt) };
}

/// The snapshot of one key mode of player `userNo`: `records`, a DJ CLASS and a tier.
inline Snapshot archiveSnapshot(std::int32_t button, std::vector<Record> records, std::int64_t userNo = kArchiveUser,
    std::string nickname = kArchiveNickname)
{
    Snapshot snapshot;
    // Taken before `records` is moved into the scores, because the moved-from vector can no longer
    // be relied on for its size. Three records give a count of 3.
    const auto count = static_cast<std::int32_t>(records.size());
    snapshot.scores = Scores { .success = true,
        .userNo = userNo,
        .nickname = nickname,
        .button = button,
        .count = count,
        .records = std::move(records) };
    snapshot.djClass = DjClass { .success = true,
        .userNo = userNo,
        .nickname = nickname,
        .djPowerSum = 5000.0,
        .djPowerConversion = 4900.5,
        .djClass = "BEGINNER" };
    snapshot.tier = Tier { .success = true,
        .userNo = userNo,
        .nickname = nickname,
        .tierPoint = 900.0,
        .tier = TierName { .name = "Silver I", .rating = 900.0 },
        .next = TierName { .name = "Gold IV", .rating = 1000.0 } };
    return snapshot;
}

} // namespace djmax::test
