#pragma once

#include "account/ui/personal/PersonalBackend.h"

#include <functional>

namespace djmax {
class Repository;
struct AppData;
} // namespace djmax

namespace djmax::ui {

/// The personal pages' state of a data space's published state.
[[nodiscard]] account::ui::personal::PersonalState personalStateOf(const djmax::AppData& data);

/// The personal pages' backend over a data space's repository, with the app's QQ avatars handed
/// in as two functions (either may be empty: no avatars). The repository outlives it.
class RepositoryPersonalBackend final : public account::ui::personal::PersonalBackend {
public:
    struct Avatars {
        std::function<std::shared_ptr<core::AuthorAvatarStore>(const std::string& qq)> store;
        std::function<bool(const std::string& qq)> forget;
    };

    RepositoryPersonalBackend(djmax::Repository& repository, Avatars avatars);

    [[nodiscard]] account::ui::personal::PersonalState state() const override;
    [[nodiscard]] core::Subscription subscribe(core::Dispatcher& dispatcher,
        std::function<void(const account::ui::personal::PersonalState&)> onState) const override;
    [[nodiscard]] std::string demoNickname() const override;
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

private:
    djmax::Repository& repository_;
    Avatars avatars_;
};

} // namespace djmax::ui
