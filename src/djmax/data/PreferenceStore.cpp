/*
 * Offers named writers and Preferences readers on top of the shared file store of one data space.
 * Each writer passes a change function to PreferenceFileStore::edit, which runs it on a copy and
 * commits the result as a whole, so keys set in one function appear together. Reading goes the
 * other way: a snapshot from the file store passes through readPreferences before the caller gets
 * it. Value kinds have to agree on both sides, because the reader treats another kind as missing.
 */
#include "djmax/data/PreferenceStore.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/DataSpace.h"
#include "djmax/data/PreferenceReader.h"
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/SharedSettingsStore.h"

#include "djmax/domain/KeyModes.h"

#include "core/Failure.h"
#include "core/text/Utf16.h"

namespace djmax {

namespace {

// The name readPreferences reports while none is stored; restoreProfileName compares against it in
// that case.
const std::string kDefaultProfileName = Preferences().profileName;

} // namespace

PreferenceStore::PreferenceStore(std::string_view storageId)
    : store_(sharedSettingsStore(preferenceFilePath(storageId)))
{
}

Preferences PreferenceStore::Collector::receive()
{
    return readPreferences(files_.receive());
}

std::optional<Preferences> PreferenceStore::Collector::tryReceive()
{
    const std::optional<PreferenceMap> contents = files_.tryReceive();
    return contents ? std::optional<Preferences>(readPreferences(*contents)) : std::nullopt;
}

core::Subscription PreferenceStore::subscribe(
    core::Dispatcher& dispatcher, std::function<void(const Preferences&)> onPreferences) const
{
    // The conversion happens inside the file store's call, so it runs on `dispatcher` and is done
    // afresh for each delivered snapshot.
    return store_->subscribe(dispatcher, [onPreferences = std::move(onPreferences)](const PreferenceMap& contents) {
        onPreferences(readPreferences(contents));
    });
}

void PreferenceStore::powerGoal(std::int64_t user, std::int32_t button, std::optional<double> value)
{
    // Capturing by reference works here because edit runs the function before it returns.
    store_->edit([&](PreferenceMap& contents) {
        // Checks run after edit has loaded the file, so a file that can be neither read nor moved
        // aside is reported ahead of a bad argument. A failed check throws out of edit before
        // anything is written.
        core::require(user >= 1);
        core::require(isKeyMode(button));
        core::require(!value || isPowerGoal(*value));
        const std::optional<std::string> stored = contents.get<std::string>("powerGoals");
        const PowerGoals current = parsePowerGoals(stored ? std::optional<std::string_view>(*stored) : std::nullopt);
        const std::string key = powerGoalKey(user, button);
        PowerGoals goals;
        // Goals are inserted again in the order `current` yields them; the matching one takes the
        // new value in its turn or, without a value, is left out.
        for (const auto& [goalKey, goal] : current) {
            if (goalKey != key) {
                goals.insertOrAssign(goalKey, goal);
            } else if (value) {
                goals.insertOrAssign(goalKey, *value);
            }
        }
        // Reached with a value but no entry when the player had no goal for this mode yet; the new
        // goal then goes in last.
        if (value && !goals.contains(key)) {
            goals.insertOrAssign(key, *value);
        }
        contents.set("powerGoals", encodePowerGoals(goals));
    });
}

void PreferenceStore::onboardingStep(std::int32_t value)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(value >= 0 && value <= 3);
        contents.set("onboardingStep", value);
    });
}

void PreferenceStore::completeOnboarding()
{
    store_->edit([](PreferenceMap& contents) {
        contents.set("onboardingComplete", true);
        // The explicit int32 matches the kind the reader asks for. Both keys change in one commit,
        // so no snapshot shows the guide complete with its old step.
        contents.set("onboardingStep", std::int32_t { 0 });
    });
}

void PreferenceStore::effect(std::string_view key, bool enabled)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(key == "statusBlur" || key == "glassFrost");
        contents.set(key, enabled);
    });
}

void PreferenceStore::demoMode(bool enabled)
{
    store_->edit([&](PreferenceMap& contents) { contents.set("demoMode", enabled); });
}

void PreferenceStore::text(std::string_view key, std::string_view value)
{
    // The value replaces whatever the key held, kind included: a text stored under "mode" would
    // make readPreferences report the default mode.
    store_->edit([&](PreferenceMap& contents) { contents.set(key, std::string(value)); });
}

void PreferenceStore::customAccent(std::string_view value)
{
    store_->edit([&](PreferenceMap& contents) {
        const std::optional<std::string> color = normalizeHexColor(value);
        // Thrown before either key is set, so a bad colour also leaves the selected accent as it
        // was.
        if (!color) {
            throw core::MissingValue();
        }
        contents.set("customAccent", *color);
        contents.set("accent", std::string("custom"));
    });
}

void PreferenceStore::profile(std::string_view name, std::string_view qq)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(qq.empty() || isQqNumber(qq));
        contents.set("profileName", std::string(name));
        contents.set("qq", std::string(qq));
    });
}

void PreferenceStore::restoreProfileName(std::string_view expected, std::string_view value)
{
    // Checked ahead of the edit, so a name that is too long fails without the file being touched.
    // Characters outside the Basic Multilingual Plane count as two units, so 16 of them reach the
    // limit.
    core::require(core::text::utf16Length(value) <= 32);
    store_->edit([&](PreferenceMap& contents) {
        // Comparing inside the edit leaves no gap in which another writer could change the name
        // between the comparison and the replacement.
        if (contents.get<std::string>("profileName").value_or(kDefaultProfileName) != expected) {
            throw core::InvalidState(std::string(texts::kNicknameChanged));
        }
        contents.set("profileName", std::string(value));
    });
}

void PreferenceStore::restoreQq(std::string_view expected, std::string_view value)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(value.empty() || isQqNumber(value));
        // A missing number counts as empty, so an empty `expected` matches a file that never held
        // one.
        if (contents.get<std::string>("qq").value_or("") != expected) {
            throw core::InvalidState(std::string(texts::kQqNumberChanged));
        }
        contents.set("qq", std::string(value));
    });
}

void PreferenceStore::clearLegacyAvatar()
{
    // When the key is already gone the contents stay equal, and edit skips the write.
    store_->edit([](PreferenceMap& contents) { contents.remove("avatar"); });
}

void PreferenceStore::identity(std::string_view nickname, std::string_view method, std::int64_t userNo)
{
    store_->edit([&](PreferenceMap& contents) {
        contents.set("nickname", std::string(nickname));
        contents.set("method", std::string(method));
        // Stored as int64, the kind readPreferences asks for under this key; the three identity
        // values change together.
        contents.set("userNo", userNo);
    });
}

void PreferenceStore::mode(std::int32_t value)
{
    store_->edit([&](PreferenceMap& contents) { contents.set("mode", value); });
}

void PreferenceStore::lastGame(std::string_view game)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(isGameId(game));
        contents.set("lastGame", std::string(game));
    });
}

void PreferenceStore::roomTab(std::string_view game, std::int32_t tab)
{
    store_->edit([&](PreferenceMap& contents) {
        core::require(isGameId(game) && tab >= 0 && tab <= 9);
        // For "osu" and 3 this sets "tab:osu" to an int32 3, the form the reader's pass over the
        // entries recognises.
        contents.set("tab:" + std::string(game), tab);
    });
}

void PreferenceStore::b100Compact(bool value)
{
    store_->edit([&](PreferenceMap& contents) { contents.set("b100Compact", value); });
}

void PreferenceStore::boardSort(bool isNew, bool ascending)
{
    store_->edit([&](PreferenceMap& contents) { contents.set(isNew ? "b30Ascending" : "b70Ascending", ascending); });
}

void PreferenceStore::announced(std::string_view version)
{
    // Announcing the same version again changes nothing, so the file is not rewritten and
    // subscribers are not woken.
    store_->edit([&](PreferenceMap& contents) { contents.set("announcedVersion", std::string(version)); });
}

} // namespace djmax
