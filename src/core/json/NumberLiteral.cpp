#include "core/json/NumberLiteral.h"

#include "core/text/CharClass.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace core::json {

namespace {

using core::text::isAsciiDigit;

} // namespace

bool isJsonNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digits = [&] {
        const std::size_t start = i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
        }
        return i > start;
    };
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i < n && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == n;
}

bool exceedsDoubleRange(std::string_view literal)
{
    // The power of ten of the first significant digit decides, except next to the largest double
    // (about 1.8e308), where only a correctly rounded conversion can tell.
    constexpr std::int64_t largestPower = 308;
    std::size_t exponentAt = 0;
    while (exponentAt < literal.size() && literal[exponentAt] != 'e' && literal[exponentAt] != 'E') {
        ++exponentAt;
    }
    if (exponentAt == literal.size() && literal.size() <= static_cast<std::size_t>(largestPower)) {
        return false; // too few digits to reach 1e308
    }
    std::int64_t power = 0;
    bool significant = false;
    bool fraction = false;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        const char c = literal[i];
        if (c == '.') {
            fraction = true;
        } else if (c == '-') {
            continue;
        } else if (significant) {
            power += fraction ? 0 : 1; // each further integer digit
        } else if (c != '0') {
            significant = true;
            power -= fraction ? 1 : 0; // 0.5 is 5e-1
        } else if (fraction) {
            --power; // each zero between the point and the first significant digit
        }
    }
    if (!significant) {
        return false; // zero
    }
    if (exponentAt < literal.size()) {
        std::size_t i = exponentAt + 1;
        const bool negative = literal[i] == '-';
        if (literal[i] == '+' || literal[i] == '-') {
            ++i;
        }
        // Saturates: no run of digits makes up for an exponent this far out.
        constexpr std::int64_t cap = 1'000'000'000'000;
        std::int64_t exponent = 0;
        for (; i < literal.size(); ++i) {
            exponent = std::min(cap, exponent * 10 + (literal[i] - '0'));
        }
        power += negative ? -exponent : exponent;
    }
    if (power != largestPower) {
        return power > largestPower;
    }
    double value = 0;
    return std::from_chars(literal.data(), literal.data() + literal.size(), value).ec == std::errc::result_out_of_range;
}

} // namespace core::json
