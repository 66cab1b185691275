#pragma once

#include "core/async/Dispatcher.h"

#include <memory>

namespace core {

/// Runs what is posted to it one task at a time, in the order posted, on another dispatcher
/// (an I/O pool, say): a queue of its own over shared threads, so work that must not overlap
/// (the writes of one file) needs no lock and keeps its order. Tasks already queued when it is
/// destroyed still run.
class SerialDispatcher final : public Dispatcher {
public:
    /// `target` must outlive every task posted here.
    explicit SerialDispatcher(Dispatcher& target);
    ~SerialDispatcher() override;
    SerialDispatcher(const SerialDispatcher&) = delete;
    SerialDispatcher& operator=(const SerialDispatcher&) = delete;

    void post(std::function<void()> task) override;

private:
    struct Queue;

    std::shared_ptr<Queue> queue_;
};

} // namespace core
