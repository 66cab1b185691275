#include "ui/design/TransientMessageLoop.h"

#include "core/async/Dispatchers.h"
#include "core/async/EventFlow.h"
#include "core/async/MainDispatcher.h"
#include "core/async/ScopeDispatcher.h"
#include "ui/design/TransientMessages.h"

#include <utility>

namespace design {

struct TransientMessageLoop::State : std::enable_shared_from_this<State> {
    State(const TransientMessages& messages, core::Scope::FailureHandler onFailure,
        std::function<void(const std::string&)> show, std::function<void()> hide)
        : scope(std::move(onFailure))
        , onMain(scope, core::Dispatchers::main())
        , collector(messages.messages().collect())
        , onShow(std::move(show))
        , onHide(std::move(hide))
    {
    }

    /// Runs `step` on Main after `millis`, as a task of the loop while it lives.
    void after(std::int64_t millis, void (State::*step)())
    {
        core::Dispatchers::main().postDelayed(millis, [weak = weak_from_this(), step] {
            if (const auto live = weak.lock()) {
                live->scope.launch(core::Dispatchers::mainImmediate(), [weak, step] {
                    if (const auto self = weak.lock()) {
                        ((*self).*step)();
                    }
                });
            }
        });
    }

    /// Shows the next waiting text unless one is on show or in its quiet time.
    void next()
    {
        if (busy) {
            return;
        }
        std::optional<std::string> text = collector.tryReceive();
        if (!text) {
            return;
        }
        busy = true;
        after(kShownMillis, &State::hide);
        onShow(*text);
    }

    void hide()
    {
        after(kGapMillis, &State::quiet);
        onHide();
    }

    void quiet()
    {
        busy = false;
        next();
    }

    core::Scope scope;
    core::ScopeDispatcher onMain;
    core::EventFlow<std::string>::Collector collector;
    const std::function<void(const std::string&)> onShow;
    const std::function<void()> onHide;
    bool busy = false;
};

TransientMessageLoop::TransientMessageLoop(const TransientMessages& messages, core::Scope::FailureHandler onFailure,
    std::function<void(const std::string&)> onShow, std::function<void()> onHide)
    : state_(std::make_shared<State>(messages, std::move(onFailure), std::move(onShow), std::move(onHide)))
{
    // Registered now, on the caller's thread, so texts sent from here on wait for the loop.
    state_->collector.notify(state_->onMain, [weak = std::weak_ptr<State>(state_)] {
        if (const auto live = weak.lock()) {
            live->next();
        }
    });
}

TransientMessageLoop::~TransientMessageLoop()
{
    state_->collector.close();
    state_->scope.cancel();
}

} // namespace design
