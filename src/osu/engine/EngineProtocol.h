#pragma once

#include "osu/engine/AnalysisOptions.h"

#include "core/json/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The protocol between a host and the analysis page: the host evaluates one call per request in
// the page, and the page posts JSON text messages to the handler "qz"; "ready" first, then one
// reply per request, by its id.

namespace osu::engine {

/// The page's scheme and host; only "qzosu://localhost" is ever loaded.
inline constexpr std::string_view kAnalyserScheme = "qzosu";
inline constexpr std::string_view kAnalyserHost = "localhost";
/// The entry page.
inline constexpr std::string_view kAnalyserPageUrl = "qzosu://localhost/analyser/index.html";
/// The script-message handler the page posts to.
inline constexpr std::string_view kAnalyserMessageHandler = "qz";
/// The id of the message that says the page takes requests.
inline constexpr std::string_view kReadyMessageId = "ready";

/// How long a new page may take to say "ready", and a request to be answered.
inline constexpr std::int64_t kReadyTimeoutMillis = 20'000;
inline constexpr std::int64_t kAnalysisTimeoutMillis = 90'000;

/// Messages longer than this are dropped unread: 8 MiB.
inline constexpr std::size_t kMaxEngineMessageBytes = 8'388'608;

/// One message of the page, as the host reads it.
struct EngineReply {
    /// The text of the "id" primitive; empty when missing or null.
    std::string id;
    /// "ok" is a primitive whose text is "true" in any letter case.
    bool ok = false;
    /// The "result" member when it is an object.
    std::optional<core::json::Value> result;
    /// The text of the "error" primitive.
    std::optional<std::string> error;
};

/// A new request id: a random UUID in upper case (so never "ready").
[[nodiscard]] std::string newRequestId();

/// The call text that hands the page one request: "window.qzAnalyze(<request>)" inside a guard
/// that makes a thrown error the value "E:<its text>". The request is JSON written here (id, raw
/// text, algorithm and the normalised options), with U+2028 and U+2029 escaped so that no text
/// can end a line of the script.
[[nodiscard]] std::string analysisCallText(
    std::string_view id, std::string_view rawText, const AnalysisOptions& options);

/// The error a call text's value reports: the text after "E:" when the value is such a text.
[[nodiscard]] std::optional<std::string> callFailure(const std::optional<std::string>& value);

/// The message `text` as a reply; none when it is longer than 8 MiB (not parsed), not JSON or
/// not an object.
[[nodiscard]] std::optional<EngineReply> readEngineMessage(std::string_view text);

/// The reply that a request ends with when its page is gone.
[[nodiscard]] EngineReply restartedReply(std::string id);

} // namespace osu::engine
