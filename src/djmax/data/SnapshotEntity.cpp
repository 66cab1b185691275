/*
 * Hashes and prints a stored snapshot from its three fields; the payload is treated as plain text
 * and is not parsed here.
 */
#include "djmax/data/SnapshotEntity.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t SnapshotEntity::hashCode() const
{
    return core::HashCode().add(userNo).add(button).add(payload).value();
}

std::string SnapshotEntity::toString() const
{
    return core::TextForm("SnapshotEntity")
        .field("userNo", userNo)
        .field("button", button)
        .field("payload", payload)
        .str();
}

} // namespace djmax
