#include "account/AccountAccessState.h"

#include <algorithm>

namespace account {

bool AccountAccessState::allows(std::string_view key) const
{
    if (!isCapabilityKey(key)) {
        return false;
    }
    const auto entry = std::find_if(policy.begin(), policy.end(), [&](const auto& item) { return item.first == key; });
    return entry == policy.end() || entry->second;
}

std::string AccountAccessState::toString() const
{
    std::string text = "AccountAccessState(owner=" + owner.value_or("null") + ", policy={";
    for (std::size_t i = 0; i < policy.size(); ++i) {
        text += (i == 0 ? "" : ", ") + policy[i].first + (policy[i].second ? "=true" : "=false");
    }
    return text + "}, busy=" + (busy ? "true" : "false") + ", message=" + message.value_or("null") + ")";
}

} // namespace account
