#include "djmax/data/HistoryEntity.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t HistoryEntity::hashCode() const
{
    return HashCode().add(id).add(userNo).add(button).add(queriedAt).add(payload).value();
}

std::string HistoryEntity::toString() const
{
    return TextForm("HistoryEntity")
        .field("id", id)
        .field("userNo", userNo)
        .field("button", button)
        .field("queriedAt", queriedAt)
        .field("payload", payload)
        .str();
}

} // namespace djmax
