#pragma once

#include "core/Failure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osu::preview {

/// A mirror refused a download: its status text, "（HTTP <status>）", and for status 429 how long
/// to leave that mirror alone.
class PreviewDownloadFailure : public core::Failure {
public:
    /// A refusal with status `status` and the raw "Retry-After" value, if any, as read at
    /// `nowWallMillis` (an HTTP date in it is a wall-clock time).
    PreviewDownloadFailure(
        std::int32_t status, const std::optional<std::string>& retryAfter, std::int64_t nowWallMillis);

    /// A failure of several mirrors or of none: `message` as it is, no status, no retry time.
    explicit PreviewDownloadFailure(const std::string& message);

    [[nodiscard]] std::int32_t status() const { return status_; }
    /// For 429 only: the wall-clock time before which the mirror should not be asked again.
    [[nodiscard]] std::optional<std::int64_t> retryAt() const { return retryAt_; }
    /// For 429 only: retryAt less the time it was read at, so a caller can keep a monotonic
    /// deadline that no change of the wall clock moves.
    [[nodiscard]] std::optional<std::int64_t> retryDelayMillis() const { return retryDelay_; }

private:
    std::int32_t status_ = 0;
    std::optional<std::int64_t> retryAt_;
    std::optional<std::int64_t> retryDelay_;
};

/// The status text of a refusal: "来源拒绝访问" (403), "来源没有这个谱包" (404), "来源限流，请稍后重试"
/// (429), "来源服务暂不可用" (500–599), else "请求失败".
[[nodiscard]] std::string_view refusalText(std::int32_t status);

/// When a mirror that answered 429 may be asked again, in wall-clock milliseconds: a whole
/// number of seconds (trimmed, held to 1 s … 365 days), an HTTP date ("Wed, 21 Oct 2015 07:28:00
/// GMT", no sooner than a second from now), else a minute from now.
[[nodiscard]] std::int64_t retryTimeOf(const std::optional<std::string>& retryAfter, std::int64_t nowWallMillis);

/// When a mirror limited for `remainingMillis` more may be asked again: "约 N 秒后可重试" under a
/// minute, "约 N 分钟后可重试" under an hour, else "约 N 小时后可重试", each rounded up.
[[nodiscard]] std::string retryWaitText(std::int64_t remainingMillis);

} // namespace osu::preview
