#include "djmax/data/steam/SteamPriceText.h"

#include <unicode/currunit.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <charconv>
#include <string>

namespace djmax {
namespace {

const char* localeOf(std::string_view currency)
{
    if (currency == "CNY") {
        return "zh_CN";
    }
    if (currency == "JPY") {
        return "ja_JP";
    }
    if (currency == "KRW") {
        return "ko_KR";
    }
    if (currency == "HKD") {
        return "en_HK";
    }
    if (currency == "TWD") {
        return "zh_TW";
    }
    return "en_US";
}

std::string icuPrice(std::int64_t amount, std::string_view currency)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code
        = icu::UnicodeString::fromUTF8(icu::StringPiece(currency.data(), static_cast<std::int32_t>(currency.size())));
    const icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
    if (U_FAILURE(status)) {
        return {};
    }
    const std::string decimal = hundredthsText(amount);
    const icu::number::FormattedNumber formatted
        = icu::number::NumberFormatter::withLocale(icu::Locale(localeOf(currency)))
              .unit(unit)
              .formatDecimal(icu::StringPiece(decimal.data(), static_cast<std::int32_t>(decimal.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string hundredthsText(std::int64_t amount)
{
    // Unsigned, so the most negative amount has a magnitude too.
    const std::uint64_t magnitude
        = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string text = amount < 0 ? "-" : "";
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr);
    const std::uint64_t cents = magnitude % 100;
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::string formatSteamPrice(std::int64_t amount, std::string_view currency) noexcept
{
    try {
        std::string text = icuPrice(amount, currency);
        if (!text.empty()) {
            return text;
        }
        return std::string(currency) + " " + hundredthsText(amount);
    } catch (...) {
        return {};
    }
}

} // namespace djmax
