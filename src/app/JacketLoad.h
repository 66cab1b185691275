#pragma once

#include "core/async/Job.h"

#include <QImage>
#include <QString>

#include <mutex>
#include <optional>

namespace app {

class JacketImageResponse;

/// What one jacket request's load task and its response share. Qt makes the response on one of
/// its image reader threads and may cancel and delete it there whenever it likes, while the task
/// ends on an I/O worker; each side holds this state, so neither can end it under the other. The
/// task hands its outcome only to a response that still lives, and a cancel reaches the task
/// whenever it comes. Thread-safe.
class JacketLoad {
public:
    /// The response this load reports to, until it forgets it.
    void bind(JacketImageResponse* response);
    /// The response is going away; later outcomes go nowhere.
    void forget();

    /// The task that loads the image; a cancel that came first cancels it at once.
    void attach(core::Job job);
    /// Cancels the task, now or as soon as it is attached, and tells the response it was cancelled.
    void cancel();

    /// Hands the outcome to the response on the response's own thread, if it still lives then.
    /// Only the first outcome, of the task or of a cancel, is handed over.
    void deliver(const QImage& image, const QString& error);

private:
    void postOutcome(const QImage& image, const QString& error);

    std::mutex mutex_;
    JacketImageResponse* response_ = nullptr;
    std::optional<core::Job> job_;
    bool cancelled_ = false;
    bool delivered_ = false;
};

} // namespace app
