/*
 * Works out a sending rate from reported bytes and decides which reports reach the callback. The
 * window holds pairs of a time and the running count of sent bytes. Accepted bytes must be passed
 * to confirm() before they are reported, because the emitted progress and the throttle both read
 * that count.
 */
#include "account/upload/UploadProgressState.h"

#include <algorithm>

namespace account::upload {

namespace {

constexpr std::int64_t kRateWindowMillis = 3'000;
constexpr std::int64_t kReportThrottleMillis = 200;

} // namespace

UploadProgressState::UploadProgressState(std::int64_t total, std::int64_t nowMillis, Emit emit)
    : lastByteTime_(nowMillis)
    , total_(total)
    , emit_(std::move(emit))
{
}

void UploadProgressState::report(std::int64_t nowMillis, const std::string& stage, std::int64_t sentBytes,
    EventUploadStep step, const std::string& detail)
{
    // The first report adds a sample even without bytes, which gives the rate its starting point.
    if (sentBytes > 0 || window_.empty()) {
        sent_ += sentBytes;
        window_.emplace_back(nowMillis, sent_);
        // The last two samples always stay, so a pause is measured over rather than forgotten.
        while (window_.size() > 2 && window_.front().first < nowMillis - kRateWindowMillis) {
            window_.pop_front();
        }
        if (window_.size() == 1) {
            rate_ = 0;
        } else {
            // At least 1 ms, so equal clock readings never divide by zero. 32,768 bytes sent 500
            // ms after the oldest sample give 65,536 per second.
            const std::int64_t elapsed = std::max<std::int64_t>(1, nowMillis - window_.front().first);
            rate_ = (sent_ - window_.front().second) * 1000 / elapsed;
        }
        if (sentBytes > 0) {
            lastByteTime_ = nowMillis;
            // A report dropped here has still updated the samples and the rate.
            if (stage == lastStage_ && nowMillis - lastEmitTime_ < kReportThrottleMillis && confirmed_ < total_) {
                return;
            }
        }
    }
    lastStage_ = stage;
    lastEmitTime_ = nowMillis;
    if (emit_) {
        emit_(EventUploadProgress { stage, confirmed_, total_, rate_, lastByteTime_, step, detail });
    }
}

} // namespace account::upload
