#include "djmax/domain/Snapshot.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include <string_view>
#include <vector>

namespace djmax {

CurveSnapshot Snapshot::toCurveSnapshot(const Snapshot& snapshot)
{
    CurveSnapshot point;
    point.userNo = snapshot.scores.userNo;
    point.button = snapshot.scores.button;
    if (snapshot.djClass) {
        point.conversion = snapshot.djClass->djPowerConversion;
    }
    // The keys are written one after another into one text and read from there: a refresh builds
    // thousands of them, and the scores share the key table of the point built before.
    const std::vector<Record>& records = snapshot.scores.records;
    thread_local std::string keyText;
    thread_local std::vector<std::size_t> keyEnds;
    thread_local std::vector<std::string_view> keys;
    thread_local std::vector<double> scores;
    keyText.clear();
    keyEnds.clear();
    keys.clear();
    scores.clear();
    for (const Record& record : records) {
        record.appendKey(keyText);
        keyEnds.push_back(keyText.size());
        scores.push_back(record.score);
    }
    std::size_t start = 0;
    for (const std::size_t end : keyEnds) {
        keys.emplace_back(keyText.data() + start, end - start);
        start = end;
    }
    point.accuracies = ChartScores::fromSequence(keys, scores);
    point.queriedAt = snapshot.queriedAt;
    return point;
}

std::int32_t Snapshot::hashCode() const
{
    return core::HashCode().add(scores).add(djClass).add(tier).add(queriedAt).value();
}

std::string Snapshot::toString() const
{
    return core::TextForm("Snapshot")
        .field("scores", scores)
        .field("djClass", djClass)
        .field("tier", tier)
        .field("queriedAt", queriedAt)
        .str();
}

} // namespace djmax
