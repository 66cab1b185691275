#pragma once

#include "core/BrowserReleaseInfo.h"

#include <string>
#include <string_view>

namespace core {

namespace json {
class Value;
}

/// The longest release notes a document may carry, in UTF-16 units.
inline constexpr std::size_t kMaxReleaseNotes = 16384;

/// Checks a release document and gives the release it offers on `pageUrl`. Unknown keys are
/// ignored; a text field is the content of a JSON primitive, and null, an object or an array
/// count as absent. In this order, the first broken rule fails:
/// "schemaVersion" reads as the integer 1; "platform" is exactly "ios"; "bundleId" is exactly
/// `bundleId`; "versionName" is three groups of 1 to 6 ASCII digits joined by "."; "versionCode"
/// is a 64-bit integer from 1 to 2100000000; "releaseNotes" (empty when absent) is not longer than
/// kMaxReleaseNotes. A missing or unreadable "versionCode" throws MissingValue, an object or array
/// in place of "schemaVersion" or "versionCode" a json::JsonError, any other broken rule
/// InvalidArgument ("Failed requirement.").
[[nodiscard]] BrowserReleaseInfo readReleaseDocument(
    const json::Value& document, std::string_view bundleId, std::string pageUrl);

} // namespace core
