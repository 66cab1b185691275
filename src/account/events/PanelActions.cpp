/*
 * Runs one user action at a time and reloads the catalog after it, whether it succeeded or failed.
 * The busy flag in the shared state is both the guard against a second action and what other parts
 * read. It is set before the work is launched and cleared only when the reload reports back.
 */
#include "account/events/PanelActions.h"

#include "account/events/EventCatalog.h"
#include "account/events/EventTexts.h"

#include <memory>

namespace account::events {

using core::json::Value;

PanelActions::PanelActions(PanelContext& context, EventCatalog& catalog)
    : context_(context)
    , catalog_(catalog)
{
}

void PanelActions::run(
    std::function<Value()> work, std::function<void()> succeeded, std::function<void(std::exception_ptr)> failedFirst)
{
    EventsState& state = context_.state;
    if (state.busy) {
        return;
    }
    // Set before notify(), so the parts reconciled there already see the panel as busy.
    state.busy = true;
    state.errorText.reset();
    state.noticeText.reset();
    context_.notify();
    // No one sets this flag to false here, so a running action isn't superseded; its answers are
    // dropped only once the panel's life has ended.
    auto alive = std::make_shared<bool>(true);
    const auto finish = [this](std::exception_ptr) {
        context_.state.busy = false;
        context_.notify();
    };
    context_.launch(
        alive, std::move(work),
        [this, alive, succeeded = std::move(succeeded), finish](Value) {
            // Runs before the reload, while busy still holds. If it throws, launch() passes the
            // exception to the failure handler below.
            succeeded();
            context_.notify();
            catalog_.load(alive, [this, finish](std::exception_ptr failure) {
                // The action itself succeeded, so a failure here concerns the reload alone and is
                // the one shown.
                if (failure) {
                    context_.state.errorText = context_.failureText(failure, GENERAL_FAILURE);
                }
                finish(nullptr);
            });
        },
        [this, alive, finish, failedFirst = std::move(failedFirst)](std::exception_ptr failure) {
            if (failedFirst) {
                failedFirst(failure);
            }
            context_.state.errorText = context_.failureText(failure, GENERAL_FAILURE);
            context_.notify();
            // The screen shows the service's state again; a failing reload keeps the action's text.
            catalog_.load(alive, finish);
        });
}

} // namespace account::events
