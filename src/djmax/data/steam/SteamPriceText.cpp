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

/// How the store's own currencies are written, one way wherever an amount shows: the sign the
/// store uses (NT$ for Taiwan, where ICU's zh_TW has a bare "$" a reader takes for US dollars), the
/// digits right after it, and the decimals the store shows.
struct StoreCurrency {
    std::string_view code;
    std::string_view sign;
    std::int32_t decimals;
};

constexpr StoreCurrency kStoreCurrencies[] { { "CNY", "¥", 2 }, { "JPY", "¥", 0 }, { "KRW", "₩", 0 },
    { "HKD", "HK$", 2 }, { "TWD", "NT$", 0 }, { "USD", "$", 2 } };

const StoreCurrency* storeCurrency(std::string_view currency)
{
    for (const StoreCurrency& each : kStoreCurrencies) {
        if (each.code == currency) {
            return &each;
        }
    }
    return nullptr;
}

/// The magnitude of `amount` with `decimals` places and grouped thousands, in the currency's home
/// locale; a dropped fraction rounds half to even.
std::string storePrice(std::int64_t amount, std::string_view currency, const StoreCurrency& look)
{
    UErrorCode status = U_ZERO_ERROR;
    std::string decimal = hundredthsText(amount);
    if (decimal.front() == '-') {
        decimal.erase(0, 1);
    }
    const icu::number::FormattedNumber formatted
        = icu::number::NumberFormatter::withLocale(icu::Locale(localeOf(currency)))
              .precision(icu::number::Precision::fixedFraction(look.decimals))
              .formatDecimal(icu::StringPiece(decimal.data(), static_cast<std::int32_t>(decimal.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::string digits;
    text.toUTF8String(digits);
    const bool negative = amount < 0 && digits.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : "") + std::string(look.sign) + digits;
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
        const StoreCurrency* look = storeCurrency(currency);
        std::string text = look != nullptr ? storePrice(amount, currency, *look) : icuPrice(amount, currency);
        if (!text.empty()) {
            return text;
        }
        return std::string(currency) + " " + hundredthsText(amount);
    } catch (...) {
        return {};
    }
}

} // namespace djmax
