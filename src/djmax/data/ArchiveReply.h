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
// statuses and error codes (texts::kArchive…), and its JSON envelope ("success", "errorCode", "next").

/// How a reply that does not decode may still be read.
enum class EnvelopeRule {
    Plain,
    /// A successful tier reply whose "next" is an empty object means "no next tier".
    Tier,
};

/// The text of error code 111 for `path`: texts::kArchiveNoDjClass when the second-to-last segment
/// is "djClass", else texts::kArchiveNoTier.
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
