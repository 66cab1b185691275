// The confirmed rate change: a numbered request, a wait for the page's numbered answer, and a
// withdrawal when none comes in time.

#include "osu/preview/PreviewState.h"

#include "osu/preview/PreviewCommands.h"
#include "osu/preview/PreviewTexts.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <cmath>

namespace osu::preview {

void PreviewState::changeRate(bool pitch, float rate)
{
    // A rate that is no number has no hundredths to round to.
    if (!std::isfinite(rate)) {
        return;
    }
    // Hundredths of the 32-bit rate, halves upward.
    const float scaled = rate * 100.0F;
    const double hundredths = std::floor(static_cast<double>(scaled) + 0.5);
    if (!commandSink_ || !loaded_.value()) {
        rateError_.set(std::string(texts::kRateNotReady));
        return;
    }
    const float target = static_cast<float>(std::clamp(hundredths, 10.0, 200.0)) / 100.0F;
    if (ratePending_.value() && pendingRate_.value() == target && pendingPitch_.value() == pitch) {
        return;
    }
    cancelRateWait();
    rateError_.set(std::nullopt);
    const std::int32_t request = ++rateRequest_;
    const std::int32_t scene = scene_.value();
    pendingRate_.set(target);
    pendingPitch_.set(pitch);
    lastRate_ = target;
    lastPitch_ = pitch;
    ratePending_.set(true);
    const CommandSink sink = commandSink_;
    const std::uint64_t sinkGeneration = sinkGeneration_;
    rateJob_ = core::Dispatchers::main().postDelayed(
        limits_.rateWaitMillis, [weak = std::weak_ptr<int>(alive_), self = this, scene, request, sink, sinkGeneration] {
            if (!weak.lock()) {
                return;
            }
            if (self->scene_.value() != scene || self->rateRequest_ != request || !self->ratePending_.value()) {
                return;
            }
            self->cancelRateWait();
            // Only the page the request went to hears the withdrawal: a page that came after it
            // never saw the request.
            if (self->sinkGeneration_ == sinkGeneration) {
                sink(cancelPlaybackCommand(scene, request));
            }
            self->rateError_.set(std::string(texts::kRateUnfinished));
        });
    sink(playbackCommand(scene, target, pitch, request));
}

void PreviewState::cancelRateWait()
{
    if (rateJob_) {
        rateJob_->cancel();
        rateJob_.reset();
    }
    ratePending_.set(false);
    pendingRate_.set(std::nullopt);
    pendingPitch_.set(std::nullopt);
}

void PreviewState::changePitch(bool pitch)
{
    changeRate(pitch, ratePending_.value() && pendingRate_.value() ? *pendingRate_.value() : rate_.value());
}

void PreviewState::retryPlayback()
{
    changeRate(lastPitch_, lastRate_);
}

} // namespace osu::preview
