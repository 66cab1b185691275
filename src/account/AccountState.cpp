#include "account/AccountState.h"

namespace account {

std::string AccountState::toString() const
{
    return std::string("AccountState(checking=") + (checking ? "true" : "false")
        + ", user=" + (user ? user->toString() : "null") + ")";
}

} // namespace account
