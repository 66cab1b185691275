/*
 * Turns a floating-point value into the platform's text in two steps. floatingToText handles NaN,
 * infinities and zeros itself and gets the shortest round-trip digits of other values from
 * std::to_chars. layOut then splits that scientific text into sign, digits and exponent and places
 * the decimal point. Both steps work in stack buffers, and the public functions differ only in
 * float width and in returning or appending the text.
 */
#include "core/text/DoubleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace core::text {
namespace {

// A fixed buffer that the layout appends to; the longest text is well under its size.
class Buffer {
public:
    void push_back(char c) { text_[size_++] = c; }
    void append(std::string_view part)
    {
        part.copy(text_ + size_, part.size());
        size_ += part.size();
    }
    void append(std::size_t count, char c)
    {
        std::fill_n(text_ + size_, count, c);
        size_ += count;
    }
    void append(const char* begin, const char* end)
    {
        append(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    }
    // The view points into this buffer, so callers copy it out before the buffer goes away.
    [[nodiscard]] std::string_view view() const { return { text_, size_ }; }

private:
    char text_[48];
    std::size_t size_ = 0;
};

// Lays out the shortest digits given by to_chars in scientific form ("d.ddde±x")
// the way the platform writes doubles: plain in [1e-3, 1e7), else "d.dddE-x".
void layOut(std::string_view scientific, Buffer& out)
{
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
    // The two-digit retry in floatingToText can leave a padding zero: 2.0 arrives as "2.0e+00",
    // and its digits "20" become "2". At least one digit stays.
    while (digitCount > 1 && digitBuffer[digitCount - 1] == '0') {
        --digitCount;
    }
    const std::string_view digits(digitBuffer, digitCount);
    int exponent = 0;
    const char* expBegin = scientific.data() + ePos + 1;
    // from_chars does not accept a leading plus sign.
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, scientific.data() + scientific.size(), exponent);

    if (exponent >= -3 && exponent < 7) {
        if (exponent < 0) {
            out.append("0.");
            // 0.001 is "1.0e-03": after "0." come 3 - 1 = 2 zeros and then the digit 1.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits);
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            // 9500 has digits "95" and exponent 3, so four integer places: two zeros are added,
            // then ".0". For 1234.5 the digits "12345" exceed the four places and are split by the
            // point.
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
        return;
    }
    // 12000000 has digits "12" and exponent 7 and becomes "1.2E7"; a lone digit gets a zero, as in
    // "1.0E-4".
    out.push_back(digits[0]);
    out.push_back('.');
    if (digits.size() > 1) {
        out.append(digits.substr(1));
    } else {
        out.push_back('0');
    }
    out.push_back('E');
    char buffer[8];
    // Writing the exponent as an integer drops the plus sign and leading zeros of the to_chars
    // form: "e+07" becomes "E7".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    out.append(buffer, result.ptr);
}

template <typename Float> void floatingToText(Float value, Buffer& out)
{
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    if (value == 0) {
        // -0.0 also equals 0, so only the sign bit tells the two apart.
        out.append(std::signbit(value) ? "-0.0" : "0.0");
        return;
    }
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (shortest.find('.') == std::string_view::npos) {
        // A one-digit shortest form still prints two digits, and the platform picks the
        // two-digit decimal nearest the value: 4.9E-324 rather than 5.0E-324.
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 1);
    }
    layOut(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), out);
}

} // namespace

std::string doubleToText(double value)
{
    Buffer text;
    floatingToText(value, text);
    return std::string(text.view());
}

std::string floatToText(float value)
{
    Buffer text;
    floatingToText(value, text);
    return std::string(text.view());
}

void appendDoubleText(std::string& out, double value)
{
    Buffer text;
    floatingToText(value, text);
    out += text.view();
}

void appendFloatText(std::string& out, float value)
{
    Buffer text;
    floatingToText(value, text);
    out += text.view();
}

} // namespace core::text
