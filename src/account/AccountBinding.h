#pragma once

#include "account/NativePreferences.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace account {

/// Which local data space belongs to whom: the guest's own space, each account's space, and the
/// one-time choice of an account between the pre-account data (storage id "") and a space of its
/// own. Decisions live in the preference file "qz-account-bindings" and are never taken back.
/// Every call blocks on the file system; the hub calls them off Main.
class AccountBinding {
public:
    /// The pre-account files, relative to the application-support directory, in the order tested.
    static constexpr std::array<std::string_view, 3> LEGACY_FILES {
        "djmax.db",
        "datastore/settings.preferences_pb",
        "osu-selection.json",
    };

    /// `legacyRoot` is the folder LEGACY_FILES lie in.
    AccountBinding(NativePreferences preferences, std::string legacyRoot);

    /// Over "qz-account-bindings" and the application-support directory.
    [[nodiscard]] static std::unique_ptr<AccountBinding> forApp();

    /// Whether the user chose to go on without signing in; false on a fresh installation.
    [[nodiscard]] bool guestMode() const;
    /// Records that choice; InvalidState("Check failed.") when it cannot be stored.
    void guestMode(bool enabled);

    /// The guest's storage id, made and stored on first use. A stored id that is only upper-case
    /// is lower-cased rather than replaced, so the guest keeps its data; any other malformed value
    /// is replaced by a new id.
    [[nodiscard]] std::string guestStorageId();

    /// The storage id of account `uid` (a lower-case id, else InvalidArgument): "" when it adopted
    /// the pre-account data, its uid when another account did, when it chose a space of its own or
    /// when there is no pre-account data; none when it must choose first. Writes nothing.
    [[nodiscard]] std::optional<std::string> storageId(const std::string& uid);

    /// Records the choice of `uid`: the pre-account data (`legacy`; answers "") or a space of its
    /// own (answers `uid`). The pre-account data goes to one account only: InvalidState for a
    /// second one.
    [[nodiscard]] std::string choose(const std::string& uid, bool legacy);

private:
    void commit(NativePreferences::Editor& editor) const;

    std::recursive_mutex bindingLock_;
    NativePreferences preferences_;
    std::string legacyRoot_;
};

} // namespace account
