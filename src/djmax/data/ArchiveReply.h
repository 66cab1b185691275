#pragma once

#include "djmax/data/ArchiveException.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace djmax {

// How the archive service's replies are judged, apart from the HTTP exchange: the texts of its
// statuses and error codes, and its JSON envelope ("success", "errorCode", "next").

inline constexpr std::string_view ARCHIVE_NO_DJ_CLASS = "暂无 DJ CLASS";
inline constexpr std::string_view ARCHIVE_NO_TIER = "尚无 Tier";
inline constexpr std::string_view ARCHIVE_UNKNOWN_NICKNAME = "V-ARCHIVE 找不到该昵称，请核对网站昵称";
inline constexpr std::string_view ARCHIVE_INVALID_TOKEN = "Token 无效";
inline constexpr std::string_view ARCHIVE_FORBIDDEN = "V-ARCHIVE 拒绝请求（HTTP 403），请检查网络或稍后重试";
inline constexpr std::string_view ARCHIVE_NOT_FOUND = "玩家或资料不存在";
inline constexpr std::string_view ARCHIVE_TOO_MANY_REQUESTS = "请求频繁，请稍后重试";
inline constexpr std::string_view ARCHIVE_DATA_UNAVAILABLE = "数据暂不可用";

/// How a reply that does not decode may still be read.
enum class EnvelopeRule {
    Plain,
    /// A successful tier reply whose "next" is an empty object means "no next tier".
    Tier,
};

/// The text of error code 111 for `path`: "暂无 DJ CLASS" when the second-to-last segment is
/// "djClass", else "尚无 Tier".
[[nodiscard]] std::string noDataMessage(std::span<const std::string> path);

/// The ArchiveException of a reply with a status outside 200 to 299 and body `body`; of the NoData
/// kind for error code 111. Throws InvalidArgument when the body is an object whose "errorCode" is
/// an object or array.
[[nodiscard]] ArchiveException statusFailure(
    std::int32_t status, std::string_view body, std::span<const std::string> path);

/// What a reply that failed to decode with `failure` says through its envelope: the tree to decode
/// again (a tier reply without its empty "next"), or a throw: ArchiveException for an error
/// envelope (NoData for error code 111), InvalidArgument for an unreadable "success" or "errorCode", else `failure`
/// itself.
[[nodiscard]] core::json::Value explainUndecodedReply(
    std::string_view body, std::span<const std::string> path, EnvelopeRule rule, const core::json::JsonError& failure);

/// A 2xx reply body decoded with `decode` (a function of `const core::json::Value&`), or explained
/// by its envelope when it does not decode.
template <class Decode>
[[nodiscard]] auto decodeArchiveReply(
    std::string_view body, std::span<const std::string> path, Decode&& decode, EnvelopeRule rule = EnvelopeRule::Plain)
{
    try {
        return core::json::decode(body, decode);
    } catch (const core::json::JsonError& failure) {
        return decode(explainUndecodedReply(body, path, rule, failure));
    }
}

} // namespace djmax
