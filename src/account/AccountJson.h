#pragma once

#include "core/json/WriteMode.h"

namespace account {

// The two JSON configurations of the account layer. Both read strictly and skip keys a record
// does not declare; they differ only in what they write.

/// Sessions and caches of the account service: defaults and nulls are left out.
inline constexpr core::json::WriteMode accountJson = core::json::WriteMode::OmitDefaults;

/// Community documents: every field is written, null as JSON null.
inline constexpr core::json::WriteMode communityJson = core::json::WriteMode::WriteDefaults;

} // namespace account
