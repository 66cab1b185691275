#pragma once

#include "core/async/MainDispatcher.h"

#include <memory>

class QObject;
class QThread;

namespace core {

/// Main pumped by the Qt event loop of the thread that makes it (the GUI thread in the app).
/// Tasks posted from one thread run in the order posted; delayed posts run on Qt's precise timers.
/// Destroy it on that thread, after uninstalling it: tasks still queued then never run.
class QtMainDispatcher final : public MainDispatcher {
public:
    QtMainDispatcher();
    ~QtMainDispatcher() override;
    QtMainDispatcher(const QtMainDispatcher&) = delete;
    QtMainDispatcher& operator=(const QtMainDispatcher&) = delete;

    /// Queues `task` behind the events already waiting; it never runs inline, even on Main.
    void post(std::function<void()> task) override;
    /// The delay counts from the call, also when it comes from another thread.
    DelayedPost postDelayed(std::int64_t delayMillis, std::function<void()> task) override;
    [[nodiscard]] bool isMainThread() const override;

private:
    // Queued calls and timers are tied to this object, so they die with the dispatcher.
    std::unique_ptr<QObject> receiver_;
    QThread* thread_;
};

} // namespace core
