#pragma once

#include "account/ui/personal/PersonalState.h"

#include "core/async/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {
class AuthorAvatarStore;
class Dispatcher;
} // namespace core

namespace account::ui::personal {

/// What the personal pages need of the data space they show: its published state, the preference
/// writers they call, the queried player, the record refresh and the local profile's QQ avatars.
/// The room hands it them: the app gives both rooms the DJMAX data space's, whose preference file
/// holds the app's appearance and profile (djmax::ui::RepositoryPersonalBackend); tests a fake.
///
/// The writes and the player's changes block their caller: call them on a worker. They throw what
/// the store or the repository throws; a cancellation passes through.
class PersonalBackend {
public:
    virtual ~PersonalBackend() = default;

    /// The state now.
    [[nodiscard]] virtual PersonalState state() const = 0;
    /// Calls `onState` on `dispatcher` with the state now and then with each change of the data
    /// space, until the returned subscription ends.
    [[nodiscard]] virtual core::Subscription subscribe(
        core::Dispatcher& dispatcher, std::function<void(const PersonalState&)> onState) const = 0;
    /// The nickname that, configured as the player, switches the data space into demo mode.
    [[nodiscard]] virtual std::string demoNickname() const = 0;

    /// PreferenceStore.text: any text under any key.
    virtual void storeText(std::string_view key, std::string_view value) = 0;
    /// PreferenceStore.effect: "statusBlur" or "glassFrost".
    virtual void storeEffect(std::string_view key, bool enabled) = 0;
    /// PreferenceStore.customAccent: the colour and the custom accent in one edit.
    virtual void storeCustomAccent(std::string_view value) = 0;
    /// PreferenceStore.profile: the local name and QQ number in one edit.
    virtual void storeProfile(std::string_view name, std::string_view qq) = 0;
    /// PreferenceStore.onboardingStep: the guide's step, 0 to 3.
    virtual void storeOnboardingStep(std::int32_t step) = 0;
    /// PreferenceStore.completeOnboarding: the guide finished, its step back to 0, in one edit.
    virtual void completeOnboarding() = 0;

    /// Repository.configure: the queried player by `method` ("nickname" or "token") and `value`.
    virtual void configure(const std::string& method, const std::string& value) = 0;
    /// Repository.exitDemo.
    virtual void exitDemo() = 0;
    /// Repository.refresh: returns at once and never throws.
    virtual void refresh(bool manual) = 0;

    /// The avatar store of a QQ number, null for a text that is no QQ number or where the app has
    /// no avatars. Any thread.
    [[nodiscard]] virtual std::shared_ptr<core::AuthorAvatarStore> avatar(const std::string& qq) = 0;
    /// Drops the cached avatar of `qq`: true when it is gone, and for a text that is no QQ number.
    /// Worker thread.
    virtual bool forgetAvatar(const std::string& qq) = 0;
};

} // namespace account::ui::personal
