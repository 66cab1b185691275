#include "app/JacketLoad.h"

#include "app/JacketImageResponse.h"

#include <QMetaObject>

#include <utility>

namespace app {

void JacketLoad::bind(JacketImageResponse* response)
{
    std::lock_guard lock(mutex_);
    response_ = response;
}

void JacketLoad::forget()
{
    std::lock_guard lock(mutex_);
    response_ = nullptr;
}

void JacketLoad::attach(core::Job job)
{
    std::lock_guard lock(mutex_);
    if (cancelled_) {
        job.cancel();
    }
    job_ = std::move(job);
}

void JacketLoad::cancel()
{
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (job_) {
        job_->cancel();
    }
    // A task cancelled before it starts never runs, and the engine deletes a response only once it
    // has finished: the cancel hands the outcome over itself.
    postOutcome({}, QStringLiteral("Cancelled"));
}

void JacketLoad::deliver(const QImage& image, const QString& error)
{
    std::lock_guard lock(mutex_);
    postOutcome(image, error);
}

void JacketLoad::postOutcome(const QImage& image, const QString& error)
{
    if (response_ == nullptr || delivered_) {
        return;
    }
    delivered_ = true;
    // Held under the lock, the response cannot finish its destructor while the call is posted;
    // once posted, Qt drops the call if the response is deleted before its thread runs it.
    QMetaObject::invokeMethod(
        response_, [response = response_, image, error] { response->complete(image, error); }, Qt::QueuedConnection);
}

} // namespace app
