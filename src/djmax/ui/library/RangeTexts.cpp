#include "djmax/ui/library/RangeTexts.h"

#include "core/text/DoubleText.h"
#include "core/text/Whitespace.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace djmax::ui {

namespace {

// An optional sign, digits with an optional fraction after ".", an optional exponent; nothing else.
std::optional<double> decimalNumber(std::string_view text)
{
    text = core::text::trim(text);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto body = text.substr(numberStart);
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return text.front() == '-' ? -value : value;
}

} // namespace

std::optional<std::pair<double, double>> rateRange(std::string_view minText, std::string_view maxText)
{
    const auto low = decimalNumber(minText);
    const auto high = decimalNumber(maxText);
    if (!low || !high || !std::isfinite(*low) || !std::isfinite(*high)) {
        return std::nullopt;
    }
    if (*low < 0.0 || *low > 100.0 || *low > *high || *high > 100.0) {
        return std::nullopt;
    }
    return std::pair { *low, *high };
}

bool rateInvalid(std::string_view minText, std::string_view maxText)
{
    if (core::text::isBlank(minText) && core::text::isBlank(maxText)) {
        return false;
    }
    return !rateRange(minText, maxText).has_value();
}

std::string boundText(std::optional<double> bound)
{
    return bound ? core::text::doubleToText(*bound) : std::string();
}

} // namespace djmax::ui
