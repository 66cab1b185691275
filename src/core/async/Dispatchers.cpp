#include "core/async/Dispatchers.h"

#include "core/Failure.h"
#include "core/async/MainDispatcher.h"
#include "core/async/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace core {

namespace {

std::atomic<MainDispatcher*> installedMain{nullptr};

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
    MainDispatcher* main = installedMain.load(std::memory_order_acquire);
    check(main != nullptr);
    return *main;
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
    MainDispatcher* main = installedMain.load(std::memory_order_acquire);
    return main != nullptr && main->isMainThread();
}

MainDispatcher* Dispatchers::installMain(MainDispatcher* main)
{
    return installedMain.exchange(main, std::memory_order_acq_rel);
}

} // namespace core
