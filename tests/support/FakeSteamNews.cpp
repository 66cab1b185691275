#include "support/FakeSteamNews.h"

#include <utility>

namespace testing_support {

FakeSteamNews::FakeSteamNews()
{
    setItems("[]");
}

std::string FakeSteamNews::base() const
{
    return server_.url("/");
}

void FakeSteamNews::setItems(const std::string& itemsJson)
{
    setReply(jsonReply(200, "{\"appnews\":{\"appid\":960170,\"newsitems\":" + itemsJson + ",\"count\":0}}"));
}

void FakeSteamNews::setReply(Reply answer)
{
    server_.reply("GET", kPath, std::move(answer));
}

} // namespace testing_support
