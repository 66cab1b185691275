#pragma once

#include "core/FormatArg.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace core {

/// The app's printf-style formatter, independent of any locale: "%.2f DJP", "%,d", "%2$s".
/// Conversions d f x X s S % n with flags "-", "0", "+", space and ",", widths and
/// precisions counted in UTF-16 units, and "n$" argument indexes. Fixed-point output
/// rounds half up on the shortest decimal text of the value (2.675 gives 2.68).
/// Failures: InvalidArgument "Unterminated format specifier: <pattern>"; InvalidState
/// "%d needs a number", "%f needs a number", "%x needs an integer", "Unsupported
/// conversion %<c>"; NumberFormatError for an index, width or precision past 32 bits;
/// IndexOutOfRange when more arguments are taken than given.
[[nodiscard]] std::string format(std::string_view pattern, std::span<const FormatArg> args);

/// `format` with the arguments written in place: `format("%d / %d", {done, total})`.
[[nodiscard]] inline std::string format(std::string_view pattern, std::initializer_list<FormatArg> args = {})
{
    return format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

} // namespace core
