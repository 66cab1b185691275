#include "djmax/domain/Identity.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t Identity::hashCode() const
{
    return HashCode().add(success).add(userNo).add(nickname).value();
}

std::string Identity::toString() const
{
    return TextForm("Identity").field("success", success).field("userNo", userNo).field("nickname", nickname).str();
}

} // namespace djmax
