#pragma once

#include "account/upload/EventUploadProgress.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace account::upload {

/// The progress bookkeeping of one upload run: bytes confirmed against the total, a sending rate
/// over a window of about three seconds of samples, and a throttle that drops a report after a
/// part while it repeats the same stage within 200 ms and bytes are still outstanding. Reports
/// without sent bytes always go out. Used by one thread at a time.
class UploadProgressState {
public:
    using Emit = std::function<void(const EventUploadProgress& progress)>;

    /// `nowMillis` is when the photo phase begins: the `observed` until bytes move.
    UploadProgressState(std::int64_t total, std::int64_t nowMillis, Emit emit);

    /// One report at monotonic `nowMillis`; `sentBytes` were sent as parts since the last one.
    void report(std::int64_t nowMillis, const std::string& stage, std::int64_t sentBytes = 0,
        EventUploadStep step = EventUploadStep::TRANSFERRING, const std::string& detail = {});

    /// Bytes the service accepted: a part, or a photo it already held.
    void confirm(std::int64_t bytes) { confirmed_ += bytes; }

    [[nodiscard]] std::int64_t confirmed() const { return confirmed_; }
    [[nodiscard]] std::int64_t total() const { return total_; }

private:
    std::deque<std::pair<std::int64_t, std::int64_t>> window_;
    std::int64_t sent_ = 0;
    std::int64_t rate_ = 0;
    std::int64_t lastByteTime_;
    std::string lastStage_;
    std::int64_t lastEmitTime_ = 0;
    std::int64_t confirmed_ = 0;
    std::int64_t total_;
    Emit emit_;
};

} // namespace account::upload
