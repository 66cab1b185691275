#include "support/FakePriceHistory.h"

namespace testing_support {

FakePriceHistory::FakePriceHistory()
{
    server_.on("GET", kPath, [this](const RecordedRequest& request) {
        std::lock_guard lock(mutex_);
        const auto found
            = replies_.find({ request.queryValue("appid").value_or(""), request.queryValue("cc").value_or("") });
        return found != replies_.end() ? found->second : reply(404);
    });
}

std::string FakePriceHistory::base() const
{
    return server_.url("/");
}

void FakePriceHistory::setReply(std::int32_t appId, const std::string& region, Reply answer)
{
    std::lock_guard lock(mutex_);
    replies_.insert_or_assign({ std::to_string(appId), region }, std::move(answer));
}

} // namespace testing_support
