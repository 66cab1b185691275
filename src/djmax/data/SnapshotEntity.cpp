#include "djmax/data/SnapshotEntity.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t SnapshotEntity::hashCode() const
{
    return HashCode().add(userNo).add(button).add(payload).value();
}

std::string SnapshotEntity::toString() const
{
    return TextForm("SnapshotEntity").field("userNo", userNo).field("button", button).field("payload", payload).str();
}

} // namespace djmax
