#pragma once

#include "core/json/Value.h"

#include <cstddef>
#include <string_view>

namespace core::json {

/// Deepest nesting of arrays and objects that `parse` accepts; deeper documents are refused
/// before they can exhaust the stack of code that walks the tree.
inline constexpr std::size_t kMaxDepth = 512;

/// Parses one JSON document from UTF-8 bytes, strictly: quoted keys and strings, no comments,
/// no trailing commas, no NaN, nothing after the value, well-formed UTF-8 (a leading byte-order
/// mark is skipped). A number too large for a double ("1e999") is refused as well. Throws
/// JsonError on any of these.
[[nodiscard]] Value parse(std::string_view utf8);

} // namespace core::json
