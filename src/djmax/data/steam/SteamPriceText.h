#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace djmax {

/// The price text of `amount` hundredths in `currency`, formatted from the exact decimal value, as
/// every screen shows an amount (the price tag, the deals, the price history and its axis). The
/// store's six currencies are written the one way the store's own prices read, without the blank
/// the store puts after the sign: "¥19.90", "¥1,980", "₩16,500", "HK$92.00", "NT$259", "$19.99",
/// "-$0.05", with grouping in the currency's home locale (CNY zh_CN, JPY ja_JP, KRW ko_KR, HKD
/// en_HK, TWD zh_TW). Any other currency takes ICU's currency format of en_US. When ICU refuses, the
/// code, a blank and the amount with two decimals ("CNY 19.90"). Never throws.
[[nodiscard]] std::string formatSteamPrice(std::int64_t amount, std::string_view currency) noexcept;

/// `amount` hundredths as an exact decimal text with two decimals ("-0.05", "19.90").
[[nodiscard]] std::string hundredthsText(std::int64_t amount);

} // namespace djmax
