/*
 * Gives the panel's parts their shared state, their notification loop and their way to run work
 * off Main. Work runs on the I/O dispatcher, and its result or exception is posted back to Main,
 * where the panel's life and the caller's flag decide whether it still counts.
 */
#include "account/events/PanelContext.h"

#include "account/AccountError.h"
#include "account/events/EventTexts.h"
#include "account/upload/PhotoRefused.h"

#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

namespace account::events {

using core::json::Value;

PanelContext::PanelContext(EventsPanelCollaborators with, EventsPanelParams opened)
    : collaborators(std::move(with))
    , params(std::move(opened))
    , scope(collaborators.parent.child())
{
    // Both start from one reading, so no time has passed between them at first.
    const std::int64_t now = collaborators.clock.monotonicMillis();
    state.serverNowAt = now;
    state.clockNow = now;
}

std::string PanelContext::userId() const
{
    return params.user ? params.user->id : std::string();
}

// A nested call only marks another pass, so reconcile() never runs inside itself, and `changed` is
// told once after the last pass. The loop ends only if the parts settle: a reconcile that notified
// on each pass would never leave it.
void PanelContext::notify()
{
    if (notifying_) {
        again_ = true;
        return;
    }
    notifying_ = true;
    do {
        // Cleared before the pass, or a change made during it would be lost.
        again_ = false;
        if (reconcile) {
            reconcile();
        }
    } while (again_);
    notifying_ = false;
    if (changed) {
        changed();
    }
}

void PanelContext::restart(Effect& effect)
{
    if (effect.alive) {
        *effect.alive = false;
    }
    // A new flag is made instead of reusing the old one, because closures of older runs still hold
    // that and must go on reading false. Work already running on the I/O dispatcher isn't stopped;
    // only its answer is dropped.
    effect.alive = std::make_shared<bool>(true);
    effect.timer.cancel();
}

void PanelContext::launch(
    const std::shared_ptr<bool>& alive, std::function<Value()> work, std::function<void(Value)> then, Done failed)
{
    std::weak_ptr<bool> weakLife = life;
    core::MainDispatcher& main = collaborators.main;
    scope.launch(core::Dispatchers::io(),
        [weakLife, alive, &main, work = std::move(work), then = std::move(then), failed = std::move(failed)]() mutable {
            std::exception_ptr error;
            Value result;
            try {
                result = work();
            } catch (const core::Cancelled&) {
                // Cancelled work ends silently: neither `then` nor `failed` is called.
                return;
            } catch (...) {
                error = std::current_exception();
            }
            main.post([weakLife, alive, error, result = std::move(result), then = std::move(then),
                          failed = std::move(failed)]() mutable {
                // Tested on Main just before the answer is applied, so a restart made while the
                // work ran still counts.
                if (weakLife.expired() || !*alive) {
                    return;
                }
                if (error) {
                    failed(error);
                    return;
                }
                try {
                    then(std::move(result));
                } catch (const core::Cancelled&) {
                } catch (...) {
                    // An answer that can't be applied ends like failed work, so `failed` may run
                    // after `then` has already changed part of the state.
                    failed(std::current_exception());
                }
            });
        });
}

// Needs a pointer that holds an exception, as it is rethrown to find its type. An AccountError
// without a message gives the fallback.
std::string PanelContext::failureText(std::exception_ptr failure, const std::string& fallback) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountError& error) {
        return error.message().empty() ? fallback : error.message();
    } catch (const upload::PhotoRefused& refused) {
        return refused.message();
    } catch (...) {
        // Nothing the events screen words: its general text, and the app hears of it.
        if (collaborators.report) {
            collaborators.report(failure);
        }
        return fallback;
    }
}

PanelContext::Done PanelContext::triedAgainLater() const
{
    // The text is thrown away; the call is made for its report of unexpected failures.
    return [this](std::exception_ptr failure) { (void)failureText(std::move(failure), {}); };
}

std::string numberKey(const std::optional<double>& value)
{
    return value ? decimalText(*value) : std::string("-");
}

} // namespace account::events
