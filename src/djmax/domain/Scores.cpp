#include "djmax/domain/Scores.h"

#include "core/Failure.h"
#include "core/record/HashCode.h"
#include "djmax/domain/KeyModes.h"
#include "core/record/TextForm.h"

#include <cmath>
#include <unordered_map>

namespace djmax {

namespace {

bool isValid(const Record& record)
{
    return record.title >= 0 && patternIndex(record.pattern).has_value() && record.level >= 1 && record.level <= 15
        && std::isfinite(record.score) && record.score >= 0.0 && record.score <= 100.0
        && (!record.djpower || (std::isfinite(*record.djpower) && *record.djpower >= 0.0));
}

} // namespace

std::vector<Record> Scores::checked(const Scores& scores)
{
    core::require(scores.success && scores.userNo >= 1);
    core::require(isKeyMode(scores.button));
    core::require(static_cast<std::size_t>(scores.count) == scores.records.size());
    for (const Record& record : scores.records) {
        core::require(isValid(record));
    }

    // One pass: the first record of a key stays in its place, every later record of the
    // same key must equal it.
    std::vector<Record> unique;
    std::unordered_map<std::string, std::size_t> firstByKey;
    firstByKey.reserve(scores.records.size());
    for (const Record& record : scores.records) {
        const auto [slot, inserted] = firstByKey.try_emplace(record.key(), unique.size());
        if (inserted) {
            unique.push_back(record);
        } else if (!(unique[slot->second] == record)) {
            throw core::InvalidArgument("成绩包含冲突记录");
        }
    }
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
