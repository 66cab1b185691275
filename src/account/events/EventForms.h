#pragma once

#include "account/events/EventReference.h"
#include "account/events/EventTexts.h"

#include "core/json/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The documents the events screen sends and the rules of its form fields.
namespace account::events {

/// The reference document of `reference`: "source" "app-unverified", then player, nickname,
/// button, queriedAt, total (when present), rank, b1 and n1 (when present), in that order.
[[nodiscard]] core::json::Value referencePayload(const EventReference& reference);
/// {"source": "no-public-data"}.
[[nodiscard]] core::json::Value noReferencePayload();

/// The goal form's values as the round start sends them.
struct GoalInput {
    std::string requestId;
    std::int32_t button = 4;
    /// The chosen track (the first offered one when the route names none).
    EventTrack track;
    std::string target;
    std::string accuracy;
    std::string notes;
};

/// The body of POST ".../rounds": "id", "button" (0 for a text track), "route", "config_revision"
/// (the tracks' "version" truncated into 32 bits, only when it reads as a number), "target" and
/// "reference" (empty for a text track, else the reference of the key mode or the no-data marker).
/// A target or accuracy that is not a finite number fails with the AccountError "请填写有效单曲DJP",
/// "请填写有效总DJP" or "请填写有效准度" (status 0).
[[nodiscard]] core::json::Value roundBody(const GoalInput& input, const core::json::Value* tracksObject,
    const std::map<std::int32_t, EventReference>& references);
/// The lock dialog's summary: "<n>B · " (not for a text track), the track's title, "\n目标：" and
/// the target, "\n" and the rule sentence, then "\n本活动只允许一个DJMAX键位。" (not for text).
[[nodiscard]] std::string lockSummaryText(const GoalInput& input, const core::json::Value* tracksObject);

/// The verification command of an event: "/活动验证码 " and its id.
[[nodiscard]] std::string verifyCommand(std::string_view eventId);
/// A QQ field edit: only its decimal digits of any script, at most 11.
[[nodiscard]] std::string qqInput(std::string_view text);
/// The QQ number as sent: each decimal digit of any script as its ASCII digit, so a full-width
/// number goes out as the service reads it.
[[nodiscard]] std::string qqToSend(std::string_view qq);
/// A code field edit: trimmed, upper-cased, at most 16 UTF-16 units (a pair never split).
[[nodiscard]] std::string codeInput(std::string_view text);
/// `text` cut to `units` UTF-16 units, a surrogate pair never split.
[[nodiscard]] std::string cutInput(std::string_view text, std::size_t units);
/// The goal's target field limit for a track form: 1000 for "text", else 120.
[[nodiscard]] std::size_t targetLimit(std::string_view form);

} // namespace account::events
