#pragma once

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/Snapshot.h"

#include "core/json/Forward.h"
#include "core/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace djmax {

/// The form of a history point's chart key, matched against the whole key.
inline constexpr std::string_view ACCURACY_KEY_PATTERN = "[0-9]+:(NM|HD|MX|SC)";

/// The most chart scores a history point of a backup may carry.
inline constexpr std::size_t kMaxBackupAccuracies = 50'000;

/// True when the whole of `key` matches ACCURACY_KEY_PATTERN.
[[nodiscard]] bool isAccuracyKey(std::string_view key) noexcept;

/// One stored DJMAX record of one player in a form that can leave the device: a history point
/// ("history", payload a CurveSnapshot) or the latest snapshot of a key mode ("snapshot", payload a
/// Snapshot). Documents are exported, uploaded to the cloud backup and restored as they are.
struct DjmaxBackupDocument {
    /// The format version; only 1 is valid.
    std::int32_t schema = 1;
    /// The archive service's player number that owns the record.
    std::int64_t player = 0;
    /// "history" or "snapshot".
    std::string kind;
    /// The key mode.
    std::int32_t button = 0;
    /// When the payload's records were fetched, in epoch milliseconds.
    std::int64_t queriedAt = 0;
    /// The record in its JSON form, as a tree.
    core::json::Value payload = core::json::Value::object();

    /// The document of a history point.
    [[nodiscard]] static DjmaxBackupDocument fromHistory(const CurveSnapshot& point);
    /// The document of a key mode's snapshot.
    [[nodiscard]] static DjmaxBackupDocument fromSnapshot(const Snapshot& snapshot);

    /// This document when it is valid. Throws InvalidArgument ("Failed requirement.") for a field out of
    /// range or a payload that disagrees with the document or breaks its rules, the decoder's JsonError for
    /// a payload that does not decode, Scores::checked's failure for a snapshot's scores, and
    /// InvalidState("备份类型无效") for an unknown kind once the common fields are valid.
    [[nodiscard]] const DjmaxBackupDocument& checked() const;

    /// Checks as checked() does and returns the decoded payload, so callers decode it once.
    [[nodiscard]] std::variant<CurveSnapshot, Snapshot> checkedPayload() const;

    /// The payload decoded as a history point, whatever the kind. Throws JsonError.
    [[nodiscard]] CurveSnapshot history() const;
    /// The payload decoded as a snapshot, whatever the kind. Throws JsonError.
    [[nodiscard]] Snapshot snapshot() const;

    /// Field by field; payloads as JSON trees (object members in any order, numbers by their text).
    [[nodiscard]] bool operator==(const DjmaxBackupDocument& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "DjmaxBackupDocument(schema=…, player=…, kind=…, button=…, queriedAt=…, payload=<JSON text>)".
    [[nodiscard]] std::string toString() const;
};

/// Reads a document: "schema" optional (1 when absent), the other five keys required, "payload" an
/// object; unknown keys are ignored. Throws JsonError.
[[nodiscard]] DjmaxBackupDocument decodeDjmaxBackupDocument(const core::json::Value& value);

/// Writes a document, leaving "schema" out while it is 1.
void encodeDjmaxBackupDocument(core::json::ObjectWriter& writer, const DjmaxBackupDocument& document);

} // namespace djmax
