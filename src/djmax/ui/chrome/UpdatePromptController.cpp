/*
 * Mirrors the updater's state for QML and turns the prompt's buttons into actions. After
 * construction `state_` changes only in `apply`, which the subscription calls on the main
 * dispatcher; `dismiss` and `confirm` act on the updater instead. The setters and `apply` share
 * one `changed` signal and emit it only when a value differs, so bindings are not evaluated again
 * for nothing.
 */
#include "djmax/ui/chrome/UpdatePromptController.h"

#include "djmax/ui/chrome/DjmaxChromeTexts.h"

#include "core/AppUpdater.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/chrome/OverlayDialogs.h"
#include "ui/platform/ExternalLinks.h"

#include <QPointer>

namespace djmax::ui {

UpdatePromptController::UpdatePromptController(core::AppUpdater& updater, ::ui::ExternalLinks& links, QObject* parent)
    : QObject(parent)
    , updater_(updater)
    , links_(links)
    , state_(updater.state().value())
{
    // The pointer turns null when the controller is destroyed, so a state delivered after that is
    // dropped.
    const QPointer<UpdatePromptController> self(this);
    subscription_ = updater.state().subscribe(core::Dispatchers::main(), [self](const core::UpdateState& state) {
        if (self != nullptr) {
            self->apply(state);
        }
    });
}

UpdatePromptController::~UpdatePromptController() = default;

void UpdatePromptController::setAllowed(bool allowed)
{
    if (allowed != allowed_) {
        allowed_ = allowed;
        Q_EMIT changed();
    }
}

void UpdatePromptController::setDjmaxShown(bool shown)
{
    if (shown != djmaxShown_) {
        djmaxShown_ = shown;
        Q_EMIT changed();
    }
}

void UpdatePromptController::setAboutRequestHook(bool present)
{
    if (present != aboutRequestHook_) {
        aboutRequestHook_ = present;
        Q_EMIT changed();
    }
}

bool UpdatePromptController::hasBrowserUrl() const
{
    return updater_.browserUpdateUrl().has_value();
}

QString UpdatePromptController::title() const
{
    // Title, text and button label are each picked from the same function with the same inputs,
    // which keeps them in agreement.
    return QString::fromStdString(updatePromptText(state_, hasBrowserUrl()).title);
}

QString UpdatePromptController::text() const
{
    return QString::fromStdString(updatePromptText(state_, hasBrowserUrl()).text);
}

QString UpdatePromptController::confirmLabel() const
{
    return QString::fromStdString(updatePromptText(state_, hasBrowserUrl()).confirm);
}

void UpdatePromptController::dismiss()
{
    updater_.dismissNotice();
}

void UpdatePromptController::confirm()
{
    // Copied before the notice is dismissed, so the choice below and the opened page do not depend
    // on what dismissing changes in the updater.
    const std::optional<std::string> url = updater_.browserUpdateUrl();
    updater_.dismissNotice();
    switch (updateConfirm(url.has_value(), djmaxShown_, aboutRequestHook_)) {
    // Dereferencing `url` relies on `updateConfirm` giving this answer only when its first
    // argument is true.
    case UpdateConfirm::OPEN_BROWSER:
        links_.openBrowser(*url, [this] { links_.showMessage(DjmaxChromeTexts::browserUnavailable().toStdString()); });
        break;
    case UpdateConfirm::RAISE_ABOUT_REQUEST:
        Q_EMIT aboutRequested();
        break;
    case UpdateConfirm::OPEN_ABOUT:
        Q_EMIT openAbout();
        break;
    }
}

void UpdatePromptController::apply(const core::UpdateState& state)
{
    if (!(state == state_)) {
        state_ = state;
        Q_EMIT changed();
    }
}

} // namespace djmax::ui
