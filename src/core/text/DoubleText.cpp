#include "core/text/DoubleText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace core::text {
namespace {

// Lays out the shortest digits given by to_chars in scientific form ("d.ddde±x")
// the way the platform writes doubles: plain in [1e-3, 1e7), else "d.dddE-x".
std::string layOut(std::string_view scientific)
{
    std::string out;
    out.reserve(28);
    std::size_t pos = 0;
    if (scientific[0] == '-') {
        out.push_back('-');
        pos = 1;
    }
    const std::size_t ePos = scientific.find('e', pos);
    // At most 17 significant digits for a double.
    char digitBuffer[24];
    std::size_t digitCount = 0;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (scientific[i] != '.') {
            digitBuffer[digitCount++] = scientific[i];
        }
    }
    while (digitCount > 1 && digitBuffer[digitCount - 1] == '0') {
        --digitCount;
    }
    const std::string_view digits(digitBuffer, digitCount);
    int exponent = 0;
    const char* expBegin = scientific.data() + ePos + 1;
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, scientific.data() + scientific.size(), exponent);

    if (exponent >= -3 && exponent < 7) {
        if (exponent < 0) {
            out.append("0.");
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits);
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out.append(digits);
                out.append(intDigits - digits.size(), '0');
                out.append(".0");
            } else {
                out.append(digits.substr(0, intDigits));
                out.push_back('.');
                out.append(digits.substr(intDigits));
            }
        }
        return out;
    }
    out.push_back(digits[0]);
    out.push_back('.');
    if (digits.size() > 1) {
        out.append(digits.substr(1));
    } else {
        out.push_back('0');
    }
    out.push_back('E');
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    out.append(buffer, result.ptr);
    return out;
}

template <typename Float>
std::string floatingToText(Float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0.0" : "0.0";
    }
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (shortest.find('.') == std::string_view::npos) {
        // A one-digit shortest form still prints two digits, and the platform picks the
        // two-digit decimal nearest the value: 4.9E-324 rather than 5.0E-324.
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 1);
    }
    return layOut(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

} // namespace

std::string doubleToText(double value)
{
    return floatingToText(value);
}

std::string floatToText(float value)
{
    return floatingToText(value);
}

} // namespace core::text
