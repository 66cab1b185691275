/*
 * Checks which dialog flags dialogsShown sets for a given state, and which texts and action the
 * update prompt uses. Each table row starts from calm(), applies its own change and compares the
 * whole DialogsShown value, so a row states only what differs from the quiet state. The rows
 * together pin the priority: notices hold everything, then the version notes, then the update
 * prompt, then the pass prompt. The last test calls updatePromptText and updateConfirm directly.
 */
#include "djmax/ui/chrome/OverlayDialogs.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

// The notes version equals the announced one, so no notes are due and the pass prompt is free to
// show. Every row builds on these values, so a change here can alter what any of them proves.
DialogInputs calm()
{
    DialogInputs inputs;
    inputs.notesVersion = "2.4.0";
    inputs.dataInitialized = true;
    inputs.announcedVersion = "2.4.0";
    inputs.resumed = true;
    inputs.passPromptAllowed = true;
    inputs.djmaxShown = true;
    inputs.onHome = true;
    return inputs;
}

// change is a plain function pointer, so the row lambdas cannot capture. In shown the second flag
// is the version notes, the third the update prompt and the fourth the pass prompt.
struct DialogCase {
    const char* name;
    void (*change)(DialogInputs&);
    DialogsShown shown;
};

class DialogCases : public testing::TestWithParam<DialogCase> { };

TEST_P(DialogCases, ShowsOneDialogAtATime)
{
    DialogInputs inputs = calm();
    GetParam().change(inputs);
    EXPECT_EQ(dialogsShown(inputs), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(States, DialogCases,
    testing::Values(DialogCase { "Calm", [](DialogInputs&) {}, { true, false, false, true } },
        DialogCase { "NewVersionNotesFirst",
            [](DialogInputs& i) {
                // Announced 2.3.0 against notes 2.4.0 makes the notes due at the same time as the
                // update, and only the notes flag may be set.
                i.announcedVersion = "2.3.0";
                i.updateNotify = true;
            },
            { true, true, false, false } },
        DialogCase { "DismissedNotesLetUpdateThrough",
            [](DialogInputs& i) {
                i.announcedVersion = "2.3.0";
                // The dismissed version matches the notes version, so the notes give way even
                // though the announced version still lags. The update takes the turn and the pass
                // prompt keeps waiting.
                i.dismissedVersion = "2.4.0";
                i.updateNotify = true;
            },
            { true, false, true, false } },
        DialogCase { "UpdateWaitsForResume",
            [](DialogInputs& i) {
                i.updateNotify = true;
                i.resumed = false;
            },
            { true, false, false, false } },
        DialogCase { "NoticeWaitingHoldsEverything",
            [](DialogInputs& i) {
                i.noticeHook = true;
                i.noticesReady = true;
                // A waiting notice clears even the first flag, which the notes and the update
                // leave set.
                i.noticeWaiting = true;
                i.announcedVersion = "2.3.0";
                i.updateNotify = true;
            },
            { false, false, false, false } },
        DialogCase { "NoticesNotReadYet",
            [](DialogInputs& i) {
                i.noticeHook = true;
                i.noticesReady = false;
            },
            { false, false, false, false } },
        DialogCase { "BackGestureHoldsThePassPrompt", [](DialogInputs& i) { i.backGestureActive = true; },
            { true, false, false, false } },
        DialogCase { "NoNotesNoWhatsNew",
            [](DialogInputs& i) {
                // Without a notes version there is nothing to announce, so the empty announced
                // version does not count as a difference.
                i.notesVersion.reset();
                i.announcedVersion = "";
            },
            { true, false, false, true } }),
    [](const testing::TestParamInfo<DialogCase>& param) { return std::string(param.param.name); });

TEST(UpdatePromptTest, TextsFollowTheBrowserAddress)
{
    core::UpdateState state;
    state.preferredSource = "GitHub";
    state.browserRelease = core::BrowserReleaseInfo {};
    state.browserRelease->versionName = "2.5.0";
    const UpdatePromptText browser = updatePromptText(state, true);
    EXPECT_EQ(browser.title, "发现新版本 2.5.0");
    EXPECT_EQ(browser.text, "点击更新将在浏览器打开 GitHub 发布页，请确认适用平台及安装方式。");
    EXPECT_EQ(browser.confirm, "更新");
    EXPECT_EQ(browser.dismiss, "稍后");
    // With no release known the title ends without a version number.
    const UpdatePromptText about = updatePromptText(core::UpdateState {}, false);
    EXPECT_EQ(about.title, "发现新版本");
    EXPECT_EQ(about.text, "可前往关于页面查看更新。点击下载后才会取得安装包。");
    EXPECT_EQ(about.confirm, "查看更新");

    // The first argument wins outright. Without it, the request is raised only when the second is
    // false and the third true; the other two combinations open the about page.
    EXPECT_EQ(updateConfirm(true, false, true), UpdateConfirm::OPEN_BROWSER);
    EXPECT_EQ(updateConfirm(false, false, true), UpdateConfirm::RAISE_ABOUT_REQUEST);
    EXPECT_EQ(updateConfirm(false, false, false), UpdateConfirm::OPEN_ABOUT);
    EXPECT_EQ(updateConfirm(false, true, true), UpdateConfirm::OPEN_ABOUT);
}

} // namespace
} // namespace djmax::ui
