#pragma once

#include "core/Bytes.h"

#include <string>

namespace core {

/// The bytes as lower-case hexadecimal digits, two per byte.
[[nodiscard]] std::string toHex(ByteView bytes);

} // namespace core
