/*
 * Keeps a personal data space in memory and logs each backend call as text. The operations that
 * store, configure or leave demo mode share one order: record the call, wait while `holdWrites` is
 * set, throw a planted failure, check the input where there is a check, then publish. A held,
 * failed or rejected write is therefore still visible in `calls()`, and the state changes only in
 * the last step. Refreshing and the avatar calls skip the hold and the planted failures.
 */
#include "FakePersonalBackend.h"

#include "account/backup/BackupProtocol.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/text/Whitespace.h"
#include "ui/motion/HexColor.h"

#include <chrono>
#include <thread>

namespace account::ui::personal::test {

FakePersonalBackend::FakePersonalBackend(PersonalState initial)
    : data_(std::move(initial))
{
}

PersonalState FakePersonalBackend::initialData()
{
    PersonalState data;
    data.initialized = true;
    PersonalPreferences& prefs = data.preferences;
    prefs.method = "nickname";
    prefs.appearance = "system";
    prefs.accent = "silver";
    prefs.customAccent = "#D8DFEC";
    prefs.profileName = "DJMAX 玩家";
    prefs.titleLanguage = "ko";
    prefs.lastGame = "djmax";
    prefs.statusBlur = true;
    prefs.glassFrost = true;
    return data;
}

core::Subscription FakePersonalBackend::subscribe(
    core::Dispatcher& dispatcher, std::function<void(const PersonalState&)> onState) const
{
    return data_.subscribe(dispatcher, std::move(onState));
}

// The change edits the lambda's own by-value parameter, which is then returned as the new state,
// so several fields set in one change arrive together.
void FakePersonalBackend::publish(const std::function<void(PersonalState&)>& change)
{
    data_.update([&](PersonalState data) {
        change(data);
        return data;
    });
}

void FakePersonalBackend::record(std::string call)
{
    // Writes can run on another thread than the test that reads the log, so both sides take this
    // mutex.
    const std::scoped_lock lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> FakePersonalBackend::calls() const
{
    const std::scoped_lock lock(mutex_);
    return calls_;
}

// Empties the slot before rethrowing, so one planted failure hits one call and a retry goes
// through without any clean-up by the test.
void FakePersonalBackend::throwIf(std::exception_ptr& failure)
{
    const std::exception_ptr thrown = std::exchange(failure, nullptr);
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

// Polls once a millisecond until the test clears the atomic flag. It must run off the test's
// thread, or nothing could release it.
void FakePersonalBackend::waitWhileHeld() const
{
    while (holdWrites) {
        core::ensureActive();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A key other than these three changes no preference and throws nothing, unlike `storeEffect`, but
// the call is logged all the same.
void FakePersonalBackend::storeText(std::string_view key, std::string_view value)
{
    record("text:" + std::string(key) + "=" + std::string(value));
    waitWhileHeld();
    throwIf(failWrite);
    publish([&](PersonalState& data) {
        PersonalPreferences& prefs = data.preferences;
        if (key == "appearance") {
            prefs.appearance = value;
        } else if (key == "accent") {
            prefs.accent = value;
        } else if (key == "titleLanguage") {
            prefs.titleLanguage = value;
        }
    });
}

void FakePersonalBackend::storeOnboardingStep(std::int32_t step)
{
    record("onboardingStep:" + std::to_string(step));
    waitWhileHeld();
    throwIf(failWrite);
    // Checked after the record, so an out-of-range step such as 4 still shows as
    // "onboardingStep:4" in the log.
    core::require(step >= 0 && step <= 3);
    publish([&](PersonalState& data) { data.preferences.onboardingStep = step; });
}

void FakePersonalBackend::completeOnboarding()
{
    record("completeOnboarding");
    waitWhileHeld();
    throwIf(failWrite);
    // Completion and the reset to step 0 go out in one publish, so no subscriber sees a finished
    // guide with its old step.
    publish([](PersonalState& data) {
        data.preferences.onboardingComplete = true;
        data.preferences.onboardingStep = 0;
    });
}

void FakePersonalBackend::storeEffect(std::string_view key, bool enabled)
{
    record("effect:" + std::string(key) + "=" + (enabled ? "1" : "0"));
    waitWhileHeld();
    throwIf(failWrite);
    // With other keys refused here, the choice below can take whatever is not "statusBlur" to be
    // "glassFrost".
    if (key != "statusBlur" && key != "glassFrost") {
        throw core::InvalidArgument();
    }
    publish([&](PersonalState& data) {
        (key == "statusBlur" ? data.preferences.statusBlur : data.preferences.glassFrost) = enabled;
    });
}

void FakePersonalBackend::storeCustomAccent(std::string_view value)
{
    record("customAccent:" + std::string(value));
    waitWhileHeld();
    throwIf(failWrite);
    // The normalised form is stored, not the typed one. Text that is no colour throws before the
    // publish, so the previous accent stays chosen.
    const std::optional<std::string> colour = motion::normalizeHexColor(value);
    if (!colour) {
        throw core::MissingValue();
    }
    publish([&](PersonalState& data) {
        data.preferences.customAccent = *colour;
        data.preferences.accent = "custom";
    });
}

void FakePersonalBackend::storeProfile(std::string_view name, std::string_view qq)
{
    record("profile:" + std::string(name) + "|" + std::string(qq));
    waitWhileHeld();
    throwIf(failWrite);
    // An empty number is accepted and stored as empty; only a non-empty one has to pass the check.
    if (!qq.empty() && !account::backup::isQqNumber(qq)) {
        throw core::InvalidArgument();
    }
    publish([&](PersonalState& data) {
        data.preferences.profileName = name;
        data.preferences.qq = qq;
    });
}

void FakePersonalBackend::configure(const std::string& method, const std::string& value)
{
    // Logs the value untrimmed, so a test can see what the caller passed: " t0ken " gives
    // "configure:token= t0ken ".
    record("configure:" + method + "=" + value);
    waitWhileHeld();
    throwIf(failConfigure);
    const std::string trimmed(core::text::trim(value));
    publish([&](PersonalState& data) {
        // Entering demo mode sets only the flag and leaves the stored nickname and method alone,
        // so `exitDemo` uncovers the former identity by clearing it. Any other value replaces the
        // identity; a method other than "nickname" empties the nickname, and the token itself is
        // not kept in the state.
        if (method == "nickname" && trimmed == kDemoNickname) {
            data.preferences.demoMode = true;
            return;
        }
        data.preferences.nickname = method == "nickname" ? trimmed : "";
        data.preferences.method = method;
        data.preferences.demoMode = false;
    });
}

void FakePersonalBackend::exitDemo()
{
    record("exitDemo");
    waitWhileHeld();
    throwIf(failExit);
    publish([](PersonalState& data) { data.preferences.demoMode = false; });
}

void FakePersonalBackend::refresh(bool manual)
{
    record(manual ? "refresh:manual" : "refresh:auto");
    if (manual) {
        ++manualRefreshes_;
    }
}

std::shared_ptr<core::AuthorAvatarStore> FakePersonalBackend::avatar(const std::string& qq)
{
    record("avatar:" + qq);
    return nullptr;
}

bool FakePersonalBackend::forgetAvatar(const std::string& qq)
{
    record("forget:" + qq);
    // Text that is no QQ number answers true even when `forgetSucceeds` is false; the flag decides
    // only for real numbers.
    return !account::backup::isQqNumber(qq) || forgetSucceeds;
}

} // namespace account::ui::personal::test
