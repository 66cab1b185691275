/*
 * Hashes and prints an identity; both cover the three fields that the defaulted equality compares,
 * so equal identities hash alike.
 */
#include "djmax/domain/Identity.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t Identity::hashCode() const
{
    return core::HashCode().add(success).add(userNo).add(nickname).value();
}

std::string Identity::toString() const
{
    return core::TextForm("Identity")
        .field("success", success)
        .field("userNo", userNo)
        .field("nickname", nickname)
        .str();
}

} // namespace djmax
