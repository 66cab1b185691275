#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace djmax {

/// The text of a record refresh that fetched a record it cannot read or check.
inline constexpr std::string_view REFRESH_INCOMPATIBLE = "成绩资料格式不兼容";

/// What a failed record refresh tells the user about `failure` (never a cancellation): an
/// ArchiveException's own text; "成绩资料格式不兼容" for a reply or stored payload that does not
/// decode and for any argument check; otherwise a text by its network failure kind.
[[nodiscard]] std::string refreshFailureText(const std::exception& failure);

} // namespace djmax
