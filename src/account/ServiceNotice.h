#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <string>

namespace account {

/// One service notice: its text, audience, the running version codes it concerns, its time window
/// (service seconds) and its pop-up revision.
struct ServiceNotice {
    /// 36 characters of lower-case hex digits and "-"; also the read-mark key.
    std::string id;
    std::string title;
    std::string body;
    /// Shown under the title; blank means none.
    std::string summary;
    std::int64_t revision = 0;
    /// The notice pops up again for a user whose read mark is below it.
    std::int64_t alert_revision = 0;
    /// "all", "djmax" or "osu".
    std::string audience = "all";
    std::int64_t min_code = 1;
    std::int64_t max_code = 2'100'000'000;
    std::int64_t starts_at = 0;
    /// 0 means never.
    std::int64_t expires_at = 0;
    bool pinned = false;
    bool popup = true;
    std::int64_t updated = 0;

    friend bool operator==(const ServiceNotice&, const ServiceNotice&) = default;

    /// Throws InvalidArgument("Failed requirement.") at the first rule that does not hold: the id's
    /// form, a title of 1..80 and a body of 1..4000 UTF-16 units, a summary of at most 200, a known
    /// audience, 1 <= min_code <= max_code, and a non-negative alert revision.
    void checked() const;
};

/// Every key, in declaration order, defaults included (the writer's mode decides).
void encodeServiceNotice(core::json::ObjectWriter& writer, const ServiceNotice& notice);

/// Strict: "id", "title" and "body" are required; others take their defaults when absent and fail
/// on null or the wrong type. Throws core::json::JsonError.
[[nodiscard]] ServiceNotice decodeServiceNotice(const core::json::Value& value);

} // namespace account
