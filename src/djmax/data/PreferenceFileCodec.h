#pragma once

#include "djmax/data/PreferenceMap.h"

#include "core/Bytes.h"

#include <string>

namespace djmax {

/// The bytes of a preference file that holds `map`: a protobuf map from key name to typed value,
/// written deterministically, so equal maps give equal bytes.
[[nodiscard]] std::string encodePreferenceFile(const PreferenceMap& map);

/// The map a preference file's bytes hold. Throws PreferenceFileError when they do not parse; an empty
/// file is the empty map.
[[nodiscard]] PreferenceMap decodePreferenceFile(core::ByteView bytes);

} // namespace djmax
