/*
 * Runs tasks on the thread that constructed the dispatcher, through that thread's Qt event loop.
 * Immediate posts are queued calls on receiver_; delayed ones become single-shot timers tied to
 * it, so destroying the receiver drops whatever is still pending.
 */
#include "core/async/desktop/QtMainDispatcher.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace core {

namespace {

// QTimer takes an int; a longer delay is re-armed when it ends early.
constexpr std::int64_t kLongestTimer = std::numeric_limits<int>::max();

void startTimer(QObject* receiver, const QDeadlineTimer& due, std::function<void()> task)
{
    const std::int64_t remaining = std::max<std::int64_t>(due.remainingTime(), 0);
    // For a delay of 3,000,000,000 ms the first timer runs 2,147,483,647 ms, then the lambda calls
    // back here with about 852,516,353 ms left. Measuring against due each time keeps late
    // wake-ups from adding up.
    if (remaining > kLongestTimer) {
        QTimer::singleShot(static_cast<int>(kLongestTimer), Qt::PreciseTimer, receiver,
            [receiver, due, task = std::move(task)]() mutable { startTimer(receiver, due, std::move(task)); });
        return;
    }
    QTimer::singleShot(static_cast<int>(remaining), Qt::PreciseTimer, receiver, std::move(task));
}

} // namespace

QtMainDispatcher::QtMainDispatcher()
    : receiver_(std::make_unique<QObject>())
    , thread_(QThread::currentThread())
{
}

QtMainDispatcher::~QtMainDispatcher() = default;

void QtMainDispatcher::post(std::function<void()> task)
{
    // Queued even when the caller is already on Main, so the task never runs inside post().
    QMetaObject::invokeMethod(receiver_.get(), std::move(task), Qt::QueuedConnection);
}

DelayedPost QtMainDispatcher::postDelayed(std::int64_t delayMillis, std::function<void()> task)
{
    DelayedPost handle;
    // The deadline is fixed now, so the hop to Main from a worker does not lengthen the delay.
    const QDeadlineTimer due(std::max<std::int64_t>(delayMillis, 0), Qt::PreciseTimer);
    std::function<void()> guarded = handle.guard(std::move(task));
    QObject* receiver = receiver_.get();
    // A timer needs an event loop on the thread that starts it, which a worker may lack, so other
    // threads first hop to the receiver's thread.
    if (isMainThread()) {
        startTimer(receiver, due, std::move(guarded));
    } else {
        QMetaObject::invokeMethod(
            receiver,
            [receiver, due, guarded = std::move(guarded)]() mutable { startTimer(receiver, due, std::move(guarded)); },
            Qt::QueuedConnection);
    }
    return handle;
}

bool QtMainDispatcher::isMainThread() const
{
    return QThread::currentThread() == thread_;
}

} // namespace core
