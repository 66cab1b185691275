#include "account/AccountError.h"

#include <algorithm>

namespace account {

AccountError::AccountError(const std::string& message, std::int32_t status, std::int32_t retryAfter)
    : core::Failure(message)
    , status_(status)
    , retryAfter_(std::clamp<std::int32_t>(retryAfter, 0, 86400))
{
}

} // namespace account
