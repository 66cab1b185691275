#pragma once

#include "core/json/WriteMode.h"

namespace core {

/// The app's one JSON configuration for service replies and stored documents, as the record
/// codecs of core/json apply it: keys a record does not declare are skipped, reading is strict
/// (quoted keys, no comments or trailing commas, no coercion, no NaN), and writing leaves out
/// null fields and fields that hold their declared default.
inline constexpr json::WriteMode appJson = json::WriteMode::OmitDefaults;

} // namespace core
