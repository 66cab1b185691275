#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace account::upload {

/// What an event photo upload is doing, in the order it normally goes through them
/// (REGISTERING, TRANSFERRING and VERIFYING once per photo).
enum class EventUploadStep {
    PREPARING, ///< fixing the content on the device: copying and hashing the picked photos
    REGISTERING, ///< creating the submission record, announcing each photo by hash and size
    TRANSFERRING, ///< sending the parts of one photo
    VERIFYING, ///< the service checks a sent photo, or already holds it
    SUBMITTING, ///< every photo is in; the record goes to review
};

[[nodiscard]] std::string_view eventUploadStepName(EventUploadStep step) noexcept;

/// One progress report of an upload run.
struct EventUploadProgress {
    /// The main line shown to the user.
    std::string stage;
    /// Bytes of photo content the service accepted in this run.
    std::int64_t confirmed = 0;
    /// Bytes of all photos; 0 where the step does not know it yet.
    std::int64_t total = 0;
    /// The sending rate over the recent samples; 0 without one.
    std::int64_t bytesPerSecond = 0;
    /// A monotonic reading: when bytes last moved (or the photo phase began), else when made.
    std::int64_t observed = 0;
    EventUploadStep step = EventUploadStep::PREPARING;
    /// A second line (the part counter); empty when there is none.
    std::string detail;

    friend bool operator==(const EventUploadProgress&, const EventUploadProgress&) = default;

    [[nodiscard]] std::size_t hash() const noexcept;
    [[nodiscard]] std::string toString() const;
};

} // namespace account::upload
