#pragma once

#include "core/async/Dispatcher.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace core {

/// Worker threads that start on demand, up to a limit, and then stay. Destruction runs what is queued
/// and joins the threads.
class ThreadPool final : public Dispatcher {
public:
    /// `name` prefixes the threads' names (seen in debuggers); `maxThreads` is at least 1.
    ThreadPool(std::string name, std::size_t maxThreads);
    ~ThreadPool() override;
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void post(std::function<void()> task) override;

    /// How many threads have been started so far.
    [[nodiscard]] std::size_t threadCount() const;

private:
    void work(std::size_t index);

    const std::string name_;
    const std::size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace core
