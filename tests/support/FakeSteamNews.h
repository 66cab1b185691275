#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <cstddef>
#include <string>

namespace testing_support {

/// The Steam Web API's news of the game on 127.0.0.1 (HTTPS, test CA): "ISteamNews/GetNewsForApp/v2/"
/// answers the scripted news items, an empty list at first.
class FakeSteamNews {
public:
    FakeSteamNews();

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>/".
    [[nodiscard]] std::string base() const;

    /// Answers with `itemsJson` (a JSON array's text) as the "newsitems" of "appnews".
    void setItems(const std::string& itemsJson);
    /// Answers with `answer` as it is.
    void setReply(Reply answer);
    [[nodiscard]] std::size_t requestCount() const { return server_.requests().size(); }

    static constexpr const char* kPath = "/ISteamNews/GetNewsForApp/v2/";

private:
    LoopbackServer server_ { Transport::Https };
};

} // namespace testing_support
