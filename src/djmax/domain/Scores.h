#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// One player's records of one key mode, as the archive service reports them.
struct Scores {
    bool success = false;
    std::int64_t userNo = 0;
    std::string nickname;
    std::int32_t button = 0;
    std::int32_t count = 0;
    std::vector<Record> records;

    /// Validates `scores` and returns its records with exact duplicates merged (one per chart
    /// key, in order of first appearance). Throws core::InvalidArgument: "Failed requirement."
    /// for a value out of range, texts::kConflictingRecords for two different records of one chart.
    [[nodiscard]] static std::vector<Record> checked(const Scores& scores);
    /// As checked(const Scores&), taking the records from `scores` rather than copying them.
    [[nodiscard]] static std::vector<Record> checked(Scores&& scores);

    [[nodiscard]] bool operator==(const Scores& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
