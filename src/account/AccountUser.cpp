#include "account/AccountUser.h"

namespace account {

std::string AccountUser::toString() const
{
    return "AccountUser(id=" + id + ", email=" + email + ")";
}

} // namespace account
