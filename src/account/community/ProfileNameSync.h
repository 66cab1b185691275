#pragma once

#include "account/NativePreferences.h"
#include "account/community/CommunityTexts.h"

#include "core/async/FairMutex.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace account {
class AccountService;
}

namespace account::community {

/// What the nickname sync panel shows.
struct NameSyncState {
    /// A sync or an adoption runs.
    bool busy = false;
    /// The outcome of the last finished operation.
    std::string message = texts::kNameSyncInitial;
    /// The account's nickname while the player has to choose; none otherwise.
    std::optional<std::string> cloudName;

    friend bool operator==(const NameSyncState&, const NameSyncState&) = default;
};

/// What a sync does once it has the three nicknames: the local one L, the last one both sides
/// agreed on (the base B) and the account's C.
enum class NameSyncStep {
    /// L equals C: only the base moves.
    Agree,
    /// The account takes L.
    Push,
    /// The device takes C.
    Adopt,
    /// C would be adopted but is longer than a local nickname may be: the player chooses.
    LongCloud,
    /// Neither side has a nickname of its own yet: nothing is written.
    Unset,
    /// Both sides changed, or there is no base to tell: the player chooses.
    Conflict,
};

/// The step of the first rule that holds, in the order of the nickname sync's table.
[[nodiscard]] NameSyncStep nameSyncStep(
    std::string_view local, const std::optional<std::string>& base, std::string_view cloud, bool force);

/// Keeps the local profile nickname and the account's nickname in step for one signed-in owner:
/// each sync reads the account's profile and compares it with the local nickname and the last
/// nickname they had in common, kept per owner in the preference file "qz-profile-name-sync";
/// then it pushes the local nickname, adopts the account's, or asks the player to choose.
class ProfileNameSync {
public:
    static constexpr const char* PROFILE_PATH = "/v1/me/profile";
    static constexpr const char* NICKNAME_PATH = "/v1/me/profile/nickname";
    static constexpr std::size_t MAX_LOCAL_UNITS = 32;
    static constexpr std::size_t MAX_CLOUD_UNITS = 40;

    /// The local nickname of the owner's data space: the current one, and a compare-and-set that
    /// throws InvalidState("本机昵称已改变，请重试") when it is no longer `expected`.
    struct LocalName {
        std::function<std::string()> current;
        std::function<void(std::string_view expected, std::string_view value)> restore;
    };

    /// `service` outlives it. Opens the base file (reads nothing yet).
    ProfileNameSync(AccountService& service, std::string owner, LocalName local);
    ProfileNameSync(const ProfileNameSync&) = delete;
    ProfileNameSync& operator=(const ProfileNameSync&) = delete;

    [[nodiscard]] const std::string& owner() const { return owner_; }
    [[nodiscard]] const core::StateFlow<NameSyncState>& state() const { return state_; }

    /// Compares and acts; the outcome, a failure's text included, lands in the state's message.
    /// Only a cancellation leaves ("账号已切换" when someone else is signed in now). One operation
    /// at a time. Worker thread only.
    void sync(bool force);

    /// A non-forced sync, then its failure text, or the message of a choice it left pending, or
    /// none. Worker thread only.
    [[nodiscard]] std::optional<std::string> refreshAndWait();

    /// Takes the pending cloud nickname as the local one; nothing when no choice is pending. Its
    /// failures ("本机昵称已改变，请重试") reach the caller and the choice stays. Once the local
    /// write has begun it completes, cancelled or not. Worker thread only.
    void useCloud();

private:
    void syncLocked(bool force);
    void compareAndAct(bool force);
    void push(const std::string& local);
    void ensureOwner() const;
    void markSynced(const std::string& name);
    void adopt(const std::string& name);
    void setState(const std::function<void(NameSyncState&)>& change);

    AccountService& service_;
    std::string owner_;
    LocalName local_;
    NativePreferences base_;
    core::StateFlow<NameSyncState> state_ { NameSyncState {} };
    core::FairMutex mutex_;
    // Under mutex_.
    std::int64_t cloudRevision_ = 0;
    std::optional<std::string> lastError_;
};

} // namespace account::community
