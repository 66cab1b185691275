#include "account/AccountAccess.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/AccountTexts.h"
#include "account/ReplyMembers.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <exception>
#include <utility>

namespace account {

namespace {

constexpr std::string_view kAccessPath = "/v1/me/access";

const core::json::Value& capabilitiesOf(const core::json::Value& reply, const std::string& owner)
{
    const core::json::Value* replyOwner = reply.find("owner");
    const std::optional<std::string_view> ownerText
        = replyOwner != nullptr ? core::json::primitiveContent(*replyOwner) : std::nullopt;
    core::require(ownerText == owner);
    const core::json::Value* capabilities = reply.find("capabilities");
    if (capabilities == nullptr) {
        throw core::json::JsonError("Missing required member").inMember("capabilities");
    }
    if (!capabilities->isObject()) {
        throw wrongKind(*capabilities, "a JSON object").inMember("capabilities");
    }
    return *capabilities;
}

} // namespace

AccountAccess::AccountAccess(AccountService& service, NativePreferences preferences, core::Clock& clock)
    : service_(service)
    , preferences_(std::move(preferences))
    , clock_(clock)
{
}

bool AccountAccess::signedInAs(const std::optional<std::string>& owner) const
{
    const AccountState signedIn = service_.state().value();
    return signedIn.user ? owner == signedIn.user->id : !owner.has_value();
}

template <class Change> void AccountAccess::updateIfCurrent(std::uint64_t taken, Change change)
{
    if (!generation_.isCurrent(taken)) {
        return;
    }
    state_.update([&](AccountAccessState state) {
        change(state);
        return state;
    });
}

CapabilityPolicy AccountAccess::cachedPolicy(const std::string& owner) const
{
    try {
        const std::optional<std::string> cached = preferences_.getString(owner, std::nullopt);
        if (!cached) {
            return {};
        }
        const core::json::Value capabilities = core::json::parse(*cached);
        if (!capabilities.isObject()) {
            return {};
        }
        return parsePolicy(capabilities);
    } catch (const std::exception&) {
        // An unreadable entry counts as none until the next reply replaces it.
        return {};
    }
}

void AccountAccess::bind(const std::optional<std::string>& owner)
{
    const std::uint64_t taken = generation_.advance();
    lastRefreshAt_ = 0;
    CapabilityPolicy policy = owner ? cachedPolicy(*owner) : CapabilityPolicy {};
    if (!generation_.isCurrent(taken) || !signedInAs(owner)) {
        return;
    }
    state_.set(AccountAccessState { owner, std::move(policy), false, std::nullopt });
    if (owner) {
        refresh(*owner, true);
    }
}

void AccountAccess::refresh(const std::string& owner, bool force)
{
    core::FairMutex::Guard hold(refreshMutex_);
    if (state_.value().owner != owner || !signedInAs(owner)) {
        return;
    }
    const std::int64_t now = clock_.monotonicMillis();
    const std::int64_t last = lastRefreshAt_;
    if (!force && last != 0 && now - last < kRefreshThrottleMillis) {
        return;
    }
    lastRefreshAt_ = now;
    const std::uint64_t taken = generation_.current();
    updateIfCurrent(taken, [](AccountAccessState& state) {
        state = AccountAccessState { state.owner, state.policy, true, std::nullopt };
    });
    try {
        const core::json::Value reply = service_.request(kAccessPath, "GET", std::nullopt, owner);
        core::require(reply.isObject());
        const core::json::Value& capabilities = capabilitiesOf(reply, owner);
        const CapabilityPolicy policy = parsePolicy(capabilities);
        if (generation_.isCurrent(taken) && signedInAs(owner)) {
            auto editor = preferences_.edit();
            editor.putString(owner, storedPolicyText(policy));
            editor.commitOrFail();
            if (signedInAs(owner)) {
                updateIfCurrent(taken, [&](AccountAccessState& state) {
                    state = AccountAccessState { owner, policy, false, std::nullopt };
                });
                return;
            }
        }
        updateIfCurrent(taken, [](AccountAccessState& state) { state.busy = false; });
    } catch (const std::exception& failure) {
        if (signedInAs(owner)) {
            // Only the service's own words reach the screen; a reply that does not read (its
            // checks speak English and name JSON paths) shows the general text.
            const auto* service = dynamic_cast<const AccountError*>(&failure);
            const std::string text = service != nullptr ? service->message() : std::string();
            updateIfCurrent(taken, [&](AccountAccessState& state) {
                state.message = text.empty() ? std::string(texts::kAccessRefreshFailed) : text;
            });
        }
        updateIfCurrent(taken, [](AccountAccessState& state) { state.busy = false; });
    } catch (...) {
        // A cancellation (or anything outside the ordinary failures) leaves no message behind.
        updateIfCurrent(taken, [](AccountAccessState& state) { state.busy = false; });
        throw;
    }
}

} // namespace account
