#pragma once

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <string>
#include <utility>

namespace djmax::test {

inline constexpr std::int64_t kPlayer = 4242;

/// A record of song `title` on its MX chart.
inline Record record(std::int32_t title, double score)
{
    return Record { .title = title, .pattern = "MX", .level = 12, .score = score, .maxCombo = false, .djpower = 150.5 };
}

/// A valid snapshot of the player in key mode `button`, with one record per title.
inline Snapshot snapshot(std::int32_t button, std::int64_t queriedAt, double score = 99.5)
{
    Snapshot result;
    result.scores = Scores { .success = true,
        .userNo = kPlayer,
        .nickname = "Kite",
        .button = button,
        .count = 2,
        .records = { record(1, score), record(2, 97.0) } };
    result.djClass = DjClass { .success = true,
        .userNo = kPlayer,
        .nickname = "Kite",
        .djPowerSum = 8000.0,
        .djPowerConversion = 7900.25,
        .djClass = "BEGINNER" };
    result.tier = Tier { .success = true,
        .userNo = kPlayer,
        .nickname = "Kite",
        .tierPoint = 1200.0,
        .tier = TierName { .name = "Gold III", .rating = 1200.0, .code = std::nullopt },
        .next = std::nullopt };
    result.queriedAt = queriedAt;
    return result;
}

/// A valid history point of the player.
inline CurveSnapshot point(std::int32_t button, std::int64_t queriedAt, double accuracy = 99.5)
{
    CurveSnapshot result {
        .userNo = kPlayer, .button = button, .conversion = 7900.25, .accuracies = {}, .queriedAt = queriedAt
    };
    result.accuracies.insertOrAssign("1:MX", accuracy);
    result.accuracies.insertOrAssign("2:SC", 100.0);
    return result;
}

} // namespace djmax::test
