#pragma once

#include "account/ui/personal/PersonalBackend.h"

#include "core/async/StateFlow.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace account::ui::personal::test {

/// A data space in memory: the writes change its preferences and publish them, as the store does;
/// a test makes the next call of an operation fail with `fail*`, and reads what was called.
class FakePersonalBackend final : public PersonalBackend {
public:
    /// The nickname that switches the fake into demo mode.
    static constexpr std::string_view kDemoNickname = "样例值308417";

    explicit FakePersonalBackend(PersonalState initial = initialData());

    /// An initialised data space with the preferences of an empty file.
    static PersonalState initialData();

    [[nodiscard]] PersonalState state() const override { return data_.value(); }
    [[nodiscard]] core::Subscription subscribe(
        core::Dispatcher& dispatcher, std::function<void(const PersonalState&)> onState) const override;
    [[nodiscard]] std::string demoNickname() const override { return std::string(kDemoNickname); }
    /// Publishes a change of the state, as the repository would.
    void publish(const std::function<void(PersonalState&)>& change);

    void storeText(std::string_view key, std::string_view value) override;
    void storeEffect(std::string_view key, bool enabled) override;
    void storeCustomAccent(std::string_view value) override;
    void storeProfile(std::string_view name, std::string_view qq) override;
    void storeOnboardingStep(std::int32_t step) override;
    void completeOnboarding() override;
    void configure(const std::string& method, const std::string& value) override;
    void exitDemo() override;
    void refresh(bool manual) override;
    [[nodiscard]] std::shared_ptr<core::AuthorAvatarStore> avatar(const std::string& qq) override;
    bool forgetAvatar(const std::string& qq) override;

    /// The failure the next write (of the preferences), configure or exitDemo throws.
    std::exception_ptr failWrite;
    std::exception_ptr failConfigure;
    std::exception_ptr failExit;
    /// What forgetting an avatar answers.
    std::atomic<bool> forgetSucceeds = true;
    /// Holds a write until released (false), for a test that looks at a running save.
    std::atomic<bool> holdWrites = false;

    /// "text:appearance=dark", "effect:statusBlur=0", "configure:nickname=…", "forget:12345",
    /// "onboardingStep:2", "completeOnboarding", …
    [[nodiscard]] std::vector<std::string> calls() const;
    [[nodiscard]] int manualRefreshes() const { return manualRefreshes_; }

private:
    void record(std::string call);
    void throwIf(std::exception_ptr& failure);
    void waitWhileHeld() const;

    core::StateFlow<PersonalState> data_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::atomic<int> manualRefreshes_ = 0;
};

} // namespace account::ui::personal::test
