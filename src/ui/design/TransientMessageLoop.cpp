#include "ui/design/TransientMessageLoop.h"

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/TransientMessages.h"

#include <exception>
#include <utility>

namespace design {

struct TransientMessageLoop::Outlet {
    std::function<void(const std::string&)> onShow;
    std::function<void()> onHide;
};

// The loop only waits and posts: nothing but its cancellation ever leaves it, so no handler is needed.
TransientMessageLoop::TransientMessageLoop(const TransientMessages& messages, core::Clock& clock,
    std::function<void(const std::string&)> onShow, std::function<void()> onHide)
    : outlet_(std::make_shared<Outlet>(Outlet { std::move(onShow), std::move(onHide) }))
    , scope_([](std::exception_ptr) {}, clock)
{
    // Registered now, on the caller's thread, so texts sent from here on wait for the loop.
    auto collector = std::make_shared<core::EventFlow<std::string>::Collector>(messages.messages().collect());
    scope_.launch(core::Dispatchers::io(), [collector, target = std::weak_ptr<Outlet>(outlet_)] {
        for (;;) {
            const std::string text = collector->receive();
            core::Dispatchers::main().post([target, text] {
                if (const auto live = target.lock()) {
                    live->onShow(text);
                }
            });
            core::delay(kShownMillis);
            core::Dispatchers::main().post([target] {
                if (const auto live = target.lock()) {
                    live->onHide();
                }
            });
            core::delay(kGapMillis);
        }
    });
}

TransientMessageLoop::~TransientMessageLoop()
{
    outlet_.reset();
    scope_.cancel();
}

} // namespace design
