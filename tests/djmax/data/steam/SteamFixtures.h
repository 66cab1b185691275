#pragma once

#include "djmax/data/steam/SteamApi.h"

#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/LoopbackClient.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace djmax::test {

/// `text` parsed; the test's own JSON.
inline core::json::Value json(const std::string& text)
{
    return core::json::parse(text);
}

/// The member of one app in an application-details answer, with a price block.
inline std::string priceMember(const std::string& currency, std::int64_t initial, std::int64_t final,
    std::int32_t discount, const std::string& finalText = "¥ 19.80", const std::string& initialText = "")
{
    std::string price = "{\"currency\":\"" + currency + "\",\"initial\":" + std::to_string(initial)
        + ",\"final\":" + std::to_string(final) + ",\"discount_percent\":" + std::to_string(discount)
        + ",\"final_formatted\":\"" + finalText + "\"";
    if (!initialText.empty()) {
        price += ",\"initial_formatted\":\"" + initialText + "\"";
    }
    return "{\"success\":true,\"data\":{\"price_overview\":" + price + "}}}";
}

/// The member of one downloadable product of the game, as the store describes it.
inline std::string dlcMember(std::int32_t appId, const std::string& name, const std::string& date = "9 Mar, 2023",
    const std::string& image = "https://shared.akamai.steamstatic.com/header.jpg", const std::string& extra = "")
{
    return "{\"success\":true,\"data\":{\"type\":\"dlc\",\"name\":\"" + name + "\",\"steam_appid\":"
        + std::to_string(appId) + ",\"fullgame\":{\"appid\":\"960170\",\"name\":\"DJMAX RESPECT V\"},"
        + "\"release_date\":{\"coming_soon\":false,\"date\":\"" + date + "\"},\"header_image\":\"" + image + "\""
        + extra + "}}";
}

/// One price of a history reply.
inline std::string historyPrice(
    std::int64_t seconds, const std::string& price, std::int32_t discount = 0, const std::string& currency = "CNY")
{
    return "{\"date\":" + std::to_string(seconds) + ",\"price\":\"" + price
        + "\",\"discount\":" + std::to_string(discount) + ",\"currency\":\"" + currency + "\"}";
}

/// A reply of the price-history service with these prices.
inline std::string historyReply(const std::vector<std::string>& prices, const std::string& lowest = "")
{
    std::string text = "{\"status\":\"ok\",\"result\":{\"prices\":[";
    for (std::size_t i = 0; i < prices.size(); ++i) {
        text += (i == 0 ? "" : ",") + prices[i];
    }
    text += "]";
    if (!lowest.empty()) {
        text += ",\"lowest_info_v2\":" + lowest;
    }
    return text + "}}";
}

/// A Steam client whose three services are `base`, trusting the test CA.
inline std::shared_ptr<SteamApi> steamApiAt(
    const std::string& store, const std::string& news, const std::string& history)
{
    return std::make_shared<SteamApi>(steamHttpClient(testing_support::trustTestCa), store, news, history);
}

} // namespace djmax::test
