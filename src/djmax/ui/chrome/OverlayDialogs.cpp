/*
 * Decides which of the room's dialogs may show and what the update prompt says and does. The
 * functions are pure: they work from their arguments and keep no state.
 */
#include "djmax/ui/chrome/OverlayDialogs.h"

#include "djmax/ui/chrome/DjmaxChromeTexts.h"

namespace djmax::ui {

DialogsShown dialogsShown(const DialogInputs& inputs)
{
    DialogsShown shown;
    // Without a notice hook there is nothing to wait for, so the room is ready at once.
    shown.ready = !inputs.noticeHook || (inputs.noticesReady && !inputs.noticeWaiting);
    shown.whatsNew = shown.ready && inputs.notesVersion && inputs.dataInitialized
        && inputs.announcedVersion != *inputs.notesVersion && inputs.dismissedVersion != *inputs.notesVersion;
    shown.updatePrompt = inputs.updateNotify && !shown.whatsNew && shown.ready && inputs.resumed;
    // This tests updateNotify rather than updatePrompt, so a pending update holds the pass prompt
    // back even while the update prompt itself waits for the app to resume.
    shown.passPrompt = inputs.passPromptAllowed && inputs.djmaxShown && inputs.onHome && !inputs.updateNotify
        && !inputs.backGestureActive && !shown.whatsNew && shown.ready;
    return shown;
}

UpdatePromptText updatePromptText(const core::UpdateState& state, bool hasBrowserUrl)
{
    UpdatePromptText prompt;
    // With neither a release nor update information the title stays without a version.
    std::string version;
    // A browser release takes precedence over the update information, even if its version name is
    // empty; the title then has no version.
    if (state.browserRelease) {
        version = state.browserRelease->versionName;
    } else if (state.info) {
        version = state.info->versionName;
    }
    prompt.title = DjmaxChromeTexts::newVersion().toStdString();
    if (!version.empty()) {
        prompt.title += " " + version;
    }
    if (hasBrowserUrl) {
        prompt.text = DjmaxChromeTexts::updateInBrowser(state.preferredSource);
        prompt.confirm = DjmaxChromeTexts::update().toStdString();
    } else {
        prompt.text = DjmaxChromeTexts::updateInAbout().toStdString();
        prompt.confirm = DjmaxChromeTexts::viewUpdate().toStdString();
    }
    prompt.dismiss = DjmaxChromeTexts::later().toStdString();
    return prompt;
}

// Must get the same hasBrowserUrl as updatePromptText(), or the button's label and its action
// differ. The about request is raised when another room is showing and the hook exists.
UpdateConfirm updateConfirm(bool hasBrowserUrl, bool djmaxShown, bool aboutRequestHook)
{
    if (hasBrowserUrl) {
        return UpdateConfirm::OPEN_BROWSER;
    }
    if (!djmaxShown && aboutRequestHook) {
        return UpdateConfirm::RAISE_ABOUT_REQUEST;
    }
    return UpdateConfirm::OPEN_ABOUT;
}

} // namespace djmax::ui
