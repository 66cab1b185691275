#include "support/FakePriceHistory.h"

#include <utility>

namespace testing_support {

FakePriceHistory::FakePriceHistory()
{
    server_.on("GET", kPath, [this](const RecordedRequest& request) {
        const std::string appId = request.queryValue("appid").value_or("");
        const std::string region = request.queryValue("cc").value_or("");
        std::function<Reply(const std::string&, const std::string&)> fallback;
        {
            std::lock_guard lock(mutex_);
            const auto found = replies_.find({ appId, region });
            if (found != replies_.end()) {
                return found->second;
            }
            fallback = fallback_;
        }
        return fallback ? fallback(appId, region) : reply(404);
    });
}

std::string FakePriceHistory::base() const
{
    return server_.url("/");
}

void FakePriceHistory::setFallback(std::function<Reply(const std::string& appId, const std::string& region)> answer)
{
    std::lock_guard lock(mutex_);
    fallback_ = std::move(answer);
}

void FakePriceHistory::setReply(std::int32_t appId, const std::string& region, Reply answer)
{
    std::lock_guard lock(mutex_);
    replies_.insert_or_assign({ std::to_string(appId), region }, std::move(answer));
}

} // namespace testing_support
