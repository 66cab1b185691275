/*
 * Sends one upload request and repeats it after failures that may pass. Server errors and certain
 * connection failures are tried again with a growing pause; other failures go straight to the
 * caller. Each attempt sends the same path, method and body.
 */
#include "account/upload/UploadSend.h"

#include "account/AccountError.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"

#include <array>
#include <string_view>

namespace account::upload {

namespace {

constexpr int kUploadAttempts = 3;
constexpr std::int64_t kUploadRetryStepMillis = 800;

} // namespace

bool isRetryableUploadFailure(const AccountError& error)
{
    if (error.status() >= 500 && error.status() <= 599) {
        return true;
    }
    // Any other status is a final answer. Status 0 carries no HTTP status, so only the message can
    // tell a connection failure; the match is case-sensitive.
    if (error.status() != 0) {
        return false;
    }
    static constexpr std::array<std::string_view, 7> kRetryableMarks { "TIMEOUT", "CONNECT", "DNS", "SOCKET", "EOF",
        "HTTP2", "-IO" };
    const std::string message = error.message();
    for (const std::string_view mark : kRetryableMarks) {
        if (message.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

core::json::Value sendUploadRequest(const UploadRequest& request, const std::string& path, const std::string& method,
    const std::optional<core::json::Value>& body)
{
    // Ends only by return or throw. The pauses are 800 and 1,600 ms, and the third failure is
    // thrown on.
    for (int attempt = 0;; ++attempt) {
        core::ensureActive();
        try {
            core::json::Value answer = request(path, method, body);
            core::check(answer.isObject());
            return answer;
        } catch (const AccountError& error) {
            if (attempt + 1 >= kUploadAttempts || !isRetryableUploadFailure(error)) {
                throw;
            }
        }
        core::delay((attempt + 1) * kUploadRetryStepMillis);
    }
}

} // namespace account::upload
