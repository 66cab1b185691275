/*
 * Gives upload progress values a step name, a hash and a readable text. toString takes its step
 * text from eventUploadStepName, while hash uses the step's number.
 */
#include "account/upload/EventUploadProgress.h"

#include <functional>

namespace account::upload {

std::string_view eventUploadStepName(EventUploadStep step) noexcept
{
    switch (step) {
    case EventUploadStep::PREPARING:
        return "PREPARING";
    case EventUploadStep::REGISTERING:
        return "REGISTERING";
    case EventUploadStep::TRANSFERRING:
        return "TRANSFERRING";
    case EventUploadStep::VERIFYING:
        return "VERIFYING";
    case EventUploadStep::SUBMITTING:
        return "SUBMITTING";
    }
    // Reached only by a value outside the enumerators listed above.
    return "PREPARING";
}

std::size_t EventUploadProgress::hash() const noexcept
{
    std::size_t result = std::hash<std::string>()(stage);
    for (const std::size_t part : { std::hash<std::int64_t>()(confirmed), std::hash<std::int64_t>()(total),
             std::hash<std::int64_t>()(bytesPerSecond), std::hash<std::int64_t>()(observed),
             static_cast<std::size_t>(step), std::hash<std::string>()(detail) }) {
        // Order matters, and overflow simply wraps: from 2, a part of 5 gives 2 * 31 + 5 = 67.
        // std::hash need not agree between program runs, so the result is not for storing.
        result = result * 31 + part;
    }
    return result;
}

std::string EventUploadProgress::toString() const
{
    return "EventUploadProgress(stage=" + stage + ", confirmed=" + std::to_string(confirmed)
        + ", total=" + std::to_string(total) + ", bytesPerSecond=" + std::to_string(bytesPerSecond) + ", observed="
        + std::to_string(observed) + ", step=" + std::string(eventUploadStepName(step)) + ", detail=" + detail + ")";
}

} // namespace account::upload
