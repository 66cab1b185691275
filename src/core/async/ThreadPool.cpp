#include "core/async/ThreadPool.h"

#include "core/Failure.h"

#include <pthread.h>

#include <array>
#include <charconv>
#include <utility>

namespace core {

ThreadPool::ThreadPool(std::string name, std::size_t maxThreads)
    : name_(std::move(name))
    , maxThreads_(maxThreads)
{
    require(maxThreads >= 1);
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void ThreadPool::post(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        // Start a thread before queueing, so that a failure to start one leaves nothing stranded.
        if (idle_ <= queue_.size() && threads_.size() < maxThreads_) {
            const std::size_t index = threads_.size();
            threads_.emplace_back([this, index] { work(index); });
        }
        queue_.push_back(std::move(task));
    }
    ready_.notify_one();
}

std::size_t ThreadPool::threadCount() const
{
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void ThreadPool::work(std::size_t index)
{
    std::array<char, 20> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
    // Linux limits thread names to 15 bytes.
    const std::string label = (name_ + "-" + std::string(digits.data(), end)).substr(0, 15);
    pthread_setname_np(pthread_self(), label.c_str());

    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (queue_.empty()) {
            return;
        }
        std::function<void()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task();
        // What the task captured goes before the lock is taken again: its last owner may post here
        // or take a lock of its own.
        task = nullptr;
        lock.lock();
    }
}

} // namespace core
