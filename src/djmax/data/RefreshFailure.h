#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace djmax {

/// What a failed record refresh tells the user about `failure` (never a cancellation): an
/// ArchiveException's own text; texts::kRefreshIncompatible for a reply or stored payload that does not
/// decode and for any argument check; otherwise a text by its network failure kind.
[[nodiscard]] std::string refreshFailureText(const std::exception& failure);

} // namespace djmax
