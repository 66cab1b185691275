#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax {

/// The price text of `amount` hundredths in `currency`, as a shopper of the currency's home market
/// reads it: ICU's currency format of the locale chosen by the currency (CNY zh_CN, JPY ja_JP,
/// KRW ko_KR, HKD en_HK, TWD zh_TW, anything else en_US), with the given currency winning over the
/// locale's own, formatted from the exact decimal value. When ICU refuses, the code, a blank and
/// the amount with two decimals ("CNY 19.90"). Never throws.
[[nodiscard]] std::string formatSteamPrice(std::int64_t amount, std::string_view currency) noexcept;

/// `amount` hundredths as an exact decimal text with two decimals ("-0.05", "19.90").
[[nodiscard]] std::string hundredthsText(std::int64_t amount);

} // namespace djmax
