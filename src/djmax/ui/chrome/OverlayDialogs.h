#pragma once

#include "core/UpdateState.h"

#include <optional>
#include <string>

namespace djmax::ui {

/// What decides which of the room's dialogs may show.
struct DialogInputs {
    /// The service-notice hook is present.
    bool noticeHook = false;
    /// Its flag: the service notices have been looked at.
    bool noticesReady = false;
    /// It answers that a notice waits for the current game.
    bool noticeWaiting = false;
    /// The release-notes version of the running app, when it has notes.
    std::optional<std::string> notesVersion;
    bool dataInitialized = false;
    std::string announcedVersion;
    std::string dismissedVersion;
    bool updateNotify = false;
    bool resumed = false;
    bool passPromptAllowed = false;
    bool djmaxShown = false;
    bool onHome = false;
    bool backGestureActive = false;
};

/// Which dialogs show: the what's-new dialog before the update prompt, and both after any
/// service notice waiting for the current game.
struct DialogsShown {
    bool ready = false;
    bool whatsNew = false;
    bool updatePrompt = false;
    bool passPrompt = false;

    friend bool operator==(const DialogsShown&, const DialogsShown&) = default;
};

[[nodiscard]] DialogsShown dialogsShown(const DialogInputs& inputs);

/// What the update prompt's confirm button does.
enum class UpdateConfirm { OPEN_BROWSER, RAISE_ABOUT_REQUEST, OPEN_ABOUT };

/// The texts of the update prompt.
struct UpdatePromptText {
    std::string title;
    std::string text;
    std::string confirm;
    std::string dismiss;

    friend bool operator==(const UpdatePromptText&, const UpdatePromptText&) = default;
};

/// The prompt for `state`; `browserUrl` is the release page the updater offers, if any.
[[nodiscard]] UpdatePromptText updatePromptText(const core::UpdateState& state, bool hasBrowserUrl);

[[nodiscard]] UpdateConfirm updateConfirm(bool hasBrowserUrl, bool djmaxShown, bool aboutRequestHook);

} // namespace djmax::ui
