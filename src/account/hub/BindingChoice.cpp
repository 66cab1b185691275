#include "account/hub/BindingChoice.h"

#include <functional>

namespace account::hub {

std::string BindingChoice::toString() const
{
    return "BindingChoice(storageId=" + storageId.value_or("null") + ")";
}

std::size_t BindingChoice::hash() const
{
    return storageId ? std::hash<std::string> {}(*storageId) : 0;
}

} // namespace account::hub
