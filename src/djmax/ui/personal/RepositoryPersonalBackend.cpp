#include "djmax/ui/personal/RepositoryPersonalBackend.h"

#include "djmax/data/AppData.h"
#include "djmax/data/DataTexts.h"
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/Repository.h"

#include <utility>

namespace djmax::ui {

account::ui::personal::PersonalState personalStateOf(const djmax::AppData& data)
{
    const djmax::Preferences& stored = data.preferences;
    account::ui::personal::PersonalState state;
    account::ui::personal::PersonalPreferences& preferences = state.preferences;
    preferences.nickname = stored.nickname;
    preferences.method = stored.method;
    preferences.appearance = stored.appearance;
    preferences.accent = stored.accent;
    preferences.customAccent = stored.customAccent;
    preferences.profileName = stored.profileName;
    preferences.qq = stored.qq;
    preferences.titleLanguage = stored.titleLanguage;
    preferences.lastGame = stored.lastGame;
    preferences.demoMode = stored.demoMode;
    preferences.statusBlur = stored.statusBlur;
    preferences.glassFrost = stored.glassFrost;
    preferences.onboardingComplete = stored.onboardingComplete;
    preferences.onboardingStep = stored.onboardingStep;
    state.initialized = data.initialized;
    state.busy = data.busy;
    state.failed = data.error.has_value();
    state.hasSnapshots = !data.snapshots.empty();
    state.facts.supplementSongs = data.resources->supplements.size();
    state.facts.radarCharts = data.radar->charts.size();
    state.facts.radarFetchedAt = data.radar->fetchedAt;
    return state;
}

RepositoryPersonalBackend::RepositoryPersonalBackend(djmax::Repository& repository, Avatars avatars)
    : repository_(repository)
    , avatars_(std::move(avatars))
{
}

account::ui::personal::PersonalState RepositoryPersonalBackend::state() const
{
    return personalStateOf(repository_.data().value());
}

core::Subscription RepositoryPersonalBackend::subscribe(
    core::Dispatcher& dispatcher, std::function<void(const account::ui::personal::PersonalState&)> onState) const
{
    return repository_.data().subscribe(
        dispatcher, [onState = std::move(onState)](const djmax::AppData& data) { onState(personalStateOf(data)); });
}

std::string RepositoryPersonalBackend::demoNickname() const
{
    return std::string(djmax::texts::kDemoModeNickname);
}

void RepositoryPersonalBackend::storeText(std::string_view key, std::string_view value)
{
    repository_.prefs().text(key, value);
}

void RepositoryPersonalBackend::storeEffect(std::string_view key, bool enabled)
{
    repository_.prefs().effect(key, enabled);
}

void RepositoryPersonalBackend::storeCustomAccent(std::string_view value)
{
    repository_.prefs().customAccent(value);
}

void RepositoryPersonalBackend::storeProfile(std::string_view name, std::string_view qq)
{
    repository_.prefs().profile(name, qq);
}

void RepositoryPersonalBackend::storeOnboardingStep(std::int32_t step)
{
    repository_.prefs().onboardingStep(step);
}

void RepositoryPersonalBackend::completeOnboarding()
{
    repository_.prefs().completeOnboarding();
}

void RepositoryPersonalBackend::configure(const std::string& method, const std::string& value)
{
    repository_.configure(method, value);
}

void RepositoryPersonalBackend::exitDemo()
{
    repository_.exitDemo();
}

void RepositoryPersonalBackend::refresh(bool manual)
{
    repository_.refresh(manual);
}

std::shared_ptr<core::AuthorAvatarStore> RepositoryPersonalBackend::avatar(const std::string& qq)
{
    if (!avatars_.store || !djmax::isQqNumber(qq)) {
        return nullptr;
    }
    return avatars_.store(qq);
}

bool RepositoryPersonalBackend::forgetAvatar(const std::string& qq)
{
    if (!avatars_.forget || !djmax::isQqNumber(qq)) {
        return true;
    }
    return avatars_.forget(qq);
}

} // namespace djmax::ui
