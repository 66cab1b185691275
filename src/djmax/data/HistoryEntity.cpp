/*
 * Hashes and prints a history row. The id takes part, so the same point before and after storing
 * differs, and the payload is handled as plain text, never parsed.
 */
#include "djmax/data/HistoryEntity.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t HistoryEntity::hashCode() const
{
    return core::HashCode().add(id).add(userNo).add(button).add(queriedAt).add(payload).value();
}

std::string HistoryEntity::toString() const
{
    return core::TextForm("HistoryEntity")
        .field("id", id)
        .field("userNo", userNo)
        .field("button", button)
        .field("queriedAt", queriedAt)
        .field("payload", payload)
        .str();
}

} // namespace djmax
