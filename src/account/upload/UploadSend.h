#pragma once

#include "account/upload/UploadRequest.h"

#include <optional>
#include <string>

namespace account {
class AccountError;
}

namespace account::upload {

/// Whether an upload request that failed so may be sent again: a 5xx, or a connection failure
/// (status 0 whose text names a time-out, a lookup, a lost connection or a socket).
[[nodiscard]] bool isRetryableUploadFailure(const AccountError& error);

/// One logical upload request: up to three attempts, waiting 800 and then 1,600 ms on the task's
/// monotonic clock after a retryable failure; anything else passes on at once, a cancellation
/// too. The answer must be a JSON object (InvalidState otherwise). Worker thread.
[[nodiscard]] core::json::Value sendUploadRequest(const UploadRequest& request, const std::string& path,
    const std::string& method, const std::optional<core::json::Value>& body);

} // namespace account::upload
