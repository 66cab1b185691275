#include "djmax/domain/Snapshot.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

CurveSnapshot Snapshot::toCurveSnapshot(const Snapshot& snapshot)
{
    CurveSnapshot point;
    point.userNo = snapshot.scores.userNo;
    point.button = snapshot.scores.button;
    if (snapshot.djClass) {
        point.conversion = snapshot.djClass->djPowerConversion;
    }
    point.accuracies.reserve(snapshot.scores.records.size());
    for (const Record& record : snapshot.scores.records) {
        point.accuracies.insertOrAssign(record.key(), record.score);
    }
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
