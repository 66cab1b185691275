#include "djmax/ui/chrome/OverlayDialogs.h"

namespace djmax::ui {

DialogsShown dialogsShown(const DialogInputs& inputs)
{
    DialogsShown shown;
    shown.ready = !inputs.noticeHook || (inputs.noticesReady && !inputs.noticeWaiting);
    shown.whatsNew = shown.ready && inputs.notesVersion && inputs.dataInitialized
        && inputs.announcedVersion != *inputs.notesVersion && inputs.dismissedVersion != *inputs.notesVersion;
    shown.updatePrompt = inputs.updateNotify && !shown.whatsNew && shown.ready && inputs.resumed;
    shown.passPrompt = inputs.passPromptAllowed && inputs.djmaxShown && inputs.onHome && !inputs.updateNotify
        && !inputs.backGestureActive && !shown.whatsNew && shown.ready;
    return shown;
}

UpdatePromptText updatePromptText(const core::UpdateState& state, bool hasBrowserUrl)
{
    UpdatePromptText prompt;
    // With neither a release nor update information the title stays without a version.
    std::string version;
    if (state.browserRelease) {
        version = state.browserRelease->versionName;
    } else if (state.info) {
        version = state.info->versionName;
    }
    prompt.title = version.empty() ? "发现新版本" : "发现新版本 " + version;
    if (hasBrowserUrl) {
        prompt.text = "点击更新将在浏览器打开 " + state.preferredSource + " 发布页，请确认适用平台及安装方式。";
        prompt.confirm = "更新";
    } else {
        prompt.text = "可前往关于页面查看更新。点击下载后才会取得安装包。";
        prompt.confirm = "查看更新";
    }
    prompt.dismiss = "稍后";
    return prompt;
}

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
