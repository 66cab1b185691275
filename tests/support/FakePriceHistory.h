#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace testing_support {

/// The outside price-history service on 127.0.0.1 (HTTPS, test CA):
/// "game/get_game_prices/history/v2" answers per app ("appid") and region ("cc") with the scripted
/// reply, and anything unscripted through the fallback, 404 without one.
class FakePriceHistory {
public:
    FakePriceHistory();

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>/".
    [[nodiscard]] std::string base() const;

    void setReply(std::int32_t appId, const std::string& region, Reply answer);
    /// Answers what setReply did not script with `answer` of the app id and region as sent, at each
    /// request, so a history can end at the time it is asked for.
    void setFallback(std::function<Reply(const std::string& appId, const std::string& region)> answer);
    [[nodiscard]] std::size_t requestCount() const { return server_.requests().size(); }

    static constexpr const char* kPath = "/game/get_game_prices/history/v2";

private:
    LoopbackServer server_ { Transport::Https };
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, Reply> replies_;
    std::function<Reply(const std::string&, const std::string&)> fallback_;
};

} // namespace testing_support
