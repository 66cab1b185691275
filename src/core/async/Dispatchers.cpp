#include "core/async/Dispatchers.h"

#include "core/Failure.h"
#include "core/async/MainDispatcher.h"
#include "core/async/ThreadPool.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <utility>

namespace core {

namespace {

/// What Dispatchers::main() hands out: it forwards to the installed Main and drops what comes while
/// none is. A worker that still posts after the UI loop has ended (a cancelled load finishing at exit)
/// then does nothing, instead of reaching a destroyed dispatcher. Installing waits for the posts in
/// progress, so the dispatcher that was replaced may be destroyed as soon as it is out.
class MainRelay final : public MainDispatcher {
public:
    MainDispatcher* install(MainDispatcher* main)
    {
        // Holding the turnstile stops new posts from taking the shared lock, so workers that post without
        // pause cannot keep the swap (and the end of the UI loop) waiting for ever.
        const std::lock_guard turn(turnstile_);
        const std::unique_lock lock(mutex_);
        return std::exchange(installed_, main);
    }

    void post(std::function<void()> task) override
    {
        const std::shared_lock lock = readLock();
        if (installed_ != nullptr) {
            installed_->post(std::move(task));
        }
    }

    DelayedPost postDelayed(std::int64_t delayMillis, std::function<void()> task) override
    {
        const std::shared_lock lock = readLock();
        if (installed_ == nullptr) {
            DelayedPost dropped;
            dropped.cancel();
            return dropped;
        }
        return installed_->postDelayed(delayMillis, std::move(task));
    }

    [[nodiscard]] bool isMainThread() const override
    {
        const std::shared_lock lock = readLock();
        return installed_ != nullptr && installed_->isMainThread();
    }

private:
    std::shared_lock<std::shared_mutex> readLock() const
    {
        {
            const std::lock_guard turn(turnstile_);
        }
        return std::shared_lock(mutex_);
    }

    mutable std::mutex turnstile_;
    mutable std::shared_mutex mutex_;
    MainDispatcher* installed_ = nullptr;
};

// Never destroyed, so that a worker posting while the process exits still finds it.
MainRelay& relay()
{
    static MainRelay* const instance = new MainRelay;
    return *instance;
}

class ImmediateMain final : public Dispatcher {
public:
    void post(std::function<void()> task) override
    {
        MainDispatcher& main = Dispatchers::main();
        if (main.isMainThread()) {
            task();
        } else {
            main.post(std::move(task));
        }
    }
};

} // namespace

MainDispatcher& Dispatchers::main()
{
    return relay();
}

Dispatcher& Dispatchers::mainImmediate()
{
    static ImmediateMain immediate;
    return immediate;
}

// The pools are never destroyed: at exit their threads may still be parked or finishing work, and
// destroying a pool would have to join them.
Dispatcher& Dispatchers::io()
{
    static ThreadPool* pool = new ThreadPool("io", 64);
    return *pool;
}

Dispatcher& Dispatchers::compute()
{
    static ThreadPool* pool = new ThreadPool("compute", std::max(1U, std::thread::hardware_concurrency()));
    return *pool;
}

bool Dispatchers::onMainThread()
{
    return relay().isMainThread();
}

MainDispatcher* Dispatchers::installMain(MainDispatcher* main)
{
    return relay().install(main);
}

} // namespace core
