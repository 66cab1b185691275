#include "core/FormatArg.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/text/DoubleText.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace core {

std::int64_t FormatArg::checkedInt64(std::uint64_t value)
{
    require(value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    return static_cast<std::int64_t>(value);
}

FormatArg::Kind FormatArg::kind() const noexcept
{
    static constexpr Kind kinds[] = { Kind::Null, Kind::Int8, Kind::Int16, Kind::Int32, Kind::Int64, Kind::Float,
        Kind::Double, Kind::Boolean, Kind::Text, Kind::Text };
    return kinds[value_.index()];
}

bool FormatArg::isInteger() const noexcept
{
    const Kind k = kind();
    return k == Kind::Int8 || k == Kind::Int16 || k == Kind::Int32 || k == Kind::Int64;
}

bool FormatArg::isNumber() const noexcept
{
    return isInteger() || kind() == Kind::Float || kind() == Kind::Double;
}

std::int64_t FormatArg::truncatedInteger() const noexcept
{
    return std::visit(
        [](const auto& value) -> std::int64_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                if (std::isnan(value)) {
                    return 0;
                }
                // 2^63 is exact as a double; anything from there on clamps.
                constexpr double limit = 9223372036854775808.0;
                if (value >= limit) {
                    return std::numeric_limits<std::int64_t>::max();
                }
                if (value <= -limit) {
                    return std::numeric_limits<std::int64_t>::min();
                }
                return static_cast<std::int64_t>(value);
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return value;
            } else {
                return 0;
            }
        },
        value_);
}

std::uint64_t FormatArg::unsignedBits() const noexcept
{
    return std::visit(
        [](const auto& value) -> std::uint64_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<std::make_unsigned_t<T>>(value);
            } else {
                return 0;
            }
        },
        value_);
}

std::string FormatArg::decimalText() const
{
    if (const auto* f = std::get_if<float>(&value_)) {
        return text::floatToText(*f);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        return text::doubleToText(*d);
    }
    return text::doubleToText(static_cast<double>(truncatedInteger()));
}

std::string FormatArg::textForm() const
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, float>) {
                return text::floatToText(value);
            } else if constexpr (std::is_same_v<T, double>) {
                return text::doubleToText(value);
            } else if constexpr (std::is_integral_v<T>) {
                return core::decimalText(value);
            } else {
                return std::string(value);
            }
        },
        value_);
}

} // namespace core
