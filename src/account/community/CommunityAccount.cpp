#include "account/community/CommunityAccount.h"

#include "account/AccountService.h"
#include "account/FieldReaders.h"
#include "account/community/CommunityFailure.h"
#include "account/community/CommunityTexts.h"

#include "core/Failure.h"
#include "core/async/Clock.h"

#include <algorithm>
#include <limits>

namespace account::community {

CommunityAccount::CommunityAccount(AccountService& service, std::string owner, core::Clock& clock)
    : service_(service)
    , owner_(std::move(owner))
    , clock_(clock)
{
}

void CommunityAccount::updateUnread(std::int32_t count)
{
    const AccountState state = service_.state().value();
    if (state.user && state.user->id == owner_) {
        unread_.set(std::max(count, 0));
    }
}

void CommunityAccount::refreshUnread(bool force)
{
    core::FairMutex::Guard hold(mutex_);
    const std::int64_t now = clock_.monotonicMillis();
    if (!force && lastRefresh_ && now - *lastRefresh_ < COOL_DOWN_MILLIS) {
        return;
    }
    lastRefresh_ = now;
    try {
        const core::json::Value reply = service_.request(UNREAD_PATH, "GET", std::nullopt, owner_);
        core::require(reply.isObject());
        const std::int64_t count = longField(reply, "count");
        unread_.set(
            static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max())));
        error_.set(std::nullopt);
    } catch (const std::exception& failure) {
        error_.set(shownTextOr(failure, texts::kInboxUnavailable));
    }
}

} // namespace account::community
