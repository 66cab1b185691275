#pragma once

#include "djmax/data/PreferenceFileError.h"
#include "djmax/data/PreferenceFileStore.h"
#include "djmax/data/Preferences.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {

/// The preference file of one data space, read as Preferences records and changed by the writers below.
///
/// Each writer is one edit of the file: it checks its arguments inside the edit, then sets or removes its
/// keys, and the whole new contents are committed at once; a failed check writes nothing. Writers run one
/// at a time in the order they are called, block their caller and never run on Main. Two stores of the
/// same data space share one file store, so they see the same data.
class PreferenceStore {
public:
    /// Throws InvalidArgument when `storageId` is neither empty nor a lower-case UUID text, before
    /// anything is created; creates the data space's directory otherwise.
    explicit PreferenceStore(std::string_view storageId);

    /// One collection of the preferences: the record of the current contents first, then one for each
    /// committed change. It must not outlive the store's file store (which lives as long as the process).
    class Collector {
    public:
        /// See PreferenceFileStore::Collector::receive.
        [[nodiscard]] Preferences receive();
        [[nodiscard]] std::optional<Preferences> tryReceive();

    private:
        friend class PreferenceStore;
        explicit Collector(PreferenceFileStore::Collector files)
            : files_(files)
        {
        }

        PreferenceFileStore::Collector files_;
    };

    /// The cold stream of preferences (nothing is read until the first receive).
    [[nodiscard]] Collector flow() const { return Collector(store_->collect()); }

    /// Calls `onPreferences` on `dispatcher` with the current preferences and then after each committed
    /// change, conflated; see PreferenceFileStore::subscribe.
    [[nodiscard]] core::Subscription subscribe(
        core::Dispatcher& dispatcher, std::function<void(const Preferences&)> onPreferences) const;

    /// What went wrong reading the file, when something did: a corrupt or unreadable file is kept aside
    /// and the preferences start from their defaults.
    [[nodiscard]] std::optional<PreferenceFileError> fileFailure() const { return store_->loadFailure(); }

    /// Sets the goal of player `user` (at least 1) in key mode `button` (4, 5, 6 or 8) to `value` (finite,
    /// 0 to 10000), or removes it when `value` is none. The stored goals are rewritten without the
    /// invalid ones.
    void powerGoal(std::int64_t user, std::int32_t button, std::optional<double> value);
    /// `value` from 0 to 3.
    void onboardingStep(std::int32_t value);
    /// Marks the guide complete and resets its step to 0.
    void completeOnboarding();
    /// `key` is "statusBlur" or "glassFrost".
    void effect(std::string_view key, bool enabled);
    void demoMode(bool enabled);
    /// Stores any text under any key, unchecked.
    void text(std::string_view key, std::string_view value);
    /// Stores the normalised colour and selects the custom accent; throws MissingValue when `value` is not
    /// a colour of six hexadecimal digits.
    void customAccent(std::string_view value);
    /// `qq` is empty or a QQ number; the name is stored as given.
    void profile(std::string_view name, std::string_view qq);
    /// Replaces the profile name only while the stored one (or its default) equals `expected`. Throws
    /// InvalidArgument, before the edit, when `value` is longer than 32 UTF-16 units, and
    /// InvalidState("本机昵称已改变，请重试") when the stored name differs.
    void restoreProfileName(std::string_view expected, std::string_view value);
    /// Replaces the QQ number only while the stored one (or empty) equals `expected`. `value` is empty or
    /// a QQ number; throws InvalidState("QQ号已在本机更改，请重试") when the stored number differs.
    void restoreQq(std::string_view expected, std::string_view value);
    void clearLegacyAvatar();
    void identity(std::string_view nickname, std::string_view method, std::int64_t userNo);
    void mode(std::int32_t value);
    /// `game` matches GAME_ID_PATTERN.
    void lastGame(std::string_view game);
    /// `game` matches GAME_ID_PATTERN and `tab` is from 0 to 9.
    void roomTab(std::string_view game, std::int32_t tab);
    void b100Compact(bool value);
    /// Sets the order of the B30 board when `isNew`, else that of the B70 board.
    void boardSort(bool isNew, bool ascending);
    void announced(std::string_view version);

private:
    std::shared_ptr<PreferenceFileStore> store_;
};

} // namespace djmax
