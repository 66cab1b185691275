#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui::testing {

/// A record of song `title` with its DJ POWER and group.
inline Record recordOf(std::int32_t title, std::string pattern, std::optional<double> djpower,
    std::optional<bool> isNew = false, double score = 99.0)
{
    Record record;
    record.title = title;
    record.pattern = std::move(pattern);
    record.level = 10;
    record.score = score;
    record.djpower = djpower;
    record.newTab = isNew;
    return record;
}

/// `count` records of one group, DJ POWER falling from `top` by one per record.
inline std::vector<Record> descending(std::int32_t count, bool isNew, double top, std::int32_t firstTitle = 1)
{
    std::vector<Record> records;
    for (std::int32_t i = 0; i < count; ++i) {
        records.push_back(recordOf(firstTitle + i, "SC", top - i, isNew));
    }
    return records;
}

} // namespace djmax::ui::testing
