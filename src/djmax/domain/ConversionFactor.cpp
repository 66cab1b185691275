/*
 * Derives the conversion factor only after a chain of checks, each of which ends in nothing. The
 * checks cover presence and range first, then the owner, the records, and finally whether the
 * reported figures agree with each other.
 */
#include "djmax/domain/ConversionFactor.h"

#include "djmax/domain/Board.h"
#include "djmax/domain/Snapshot.h"

#include <algorithm>
#include <cmath>

namespace djmax {

namespace {

bool isUsable(const Record& record)
{
    return record.newTab && record.djpower && std::isfinite(*record.djpower) && *record.djpower >= 0.0;
}

} // namespace

std::optional<double> conversionFactor(const Snapshot& snapshot)
{
    if (!snapshot.djClass) {
        return std::nullopt;
    }
    const DjClass& dj = *snapshot.djClass;
    if (!dj.maxDjPower || !std::isfinite(*dj.maxDjPower) || !(*dj.maxDjPower > 0.0)) {
        return std::nullopt;
    }
    if (!dj.success || dj.userNo != snapshot.scores.userNo) {
        return std::nullopt;
    }
    const std::vector<Record>& records = snapshot.scores.records;
    // One unusable record rejects the whole snapshot; an empty list passes.
    if (!std::all_of(records.begin(), records.end(), isUsable)) {
        return std::nullopt;
    }
    if (!std::isfinite(dj.djPowerSum) || dj.djPowerSum < 0.0) {
        return std::nullopt;
    }
    if (!std::isfinite(dj.djPowerConversion) || dj.djPowerConversion < 0.0 || dj.djPowerConversion > 10000.05) {
        return std::nullopt;
    }
    if (std::abs(board(records).total() - dj.djPowerSum) > 0.1) {
        return std::nullopt;
    }
    const double factor = 10000.0 / *dj.maxDjPower;
    // With a maximum of 5000 the factor is 2, so a sum of 4000 accepts a conversion of 8000.04 but
    // not 8000.1. The negated form also refuses NaN, which an infinite factor times a zero sum
    // would give.
    if (!(std::abs(factor * dj.djPowerSum - dj.djPowerConversion) <= 0.05)) {
        return std::nullopt;
    }
    return factor;
}

} // namespace djmax
