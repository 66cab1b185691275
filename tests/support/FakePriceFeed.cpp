#include "support/FakePriceFeed.h"

#include "support/ConditionalReply.h"

#include <algorithm>
#include <utility>

namespace testing_support {

FakePriceFeed::FakePriceFeed()
{
    setManagedReply(reply(503));
    setFallback(reply(503));
}

std::string FakePriceFeed::managedUrl() const
{
    return server_.url(kManagedPath);
}

std::string FakePriceFeed::fallbackUrl() const
{
    return server_.url(kFallbackPath);
}

void FakePriceFeed::setManaged(const std::string& documentJson, const std::string& etag)
{
    server_.on("GET", kManagedPath, conditionalReply(jsonReply(200, documentJson), etag));
}

void FakePriceFeed::setManaged(std::function<std::string()> documentJson)
{
    server_.on("GET", kManagedPath,
        [document = std::move(documentJson)](const RecordedRequest&) { return jsonReply(200, document()); });
}

void FakePriceFeed::setManagedReply(Reply answer)
{
    server_.reply("GET", kManagedPath, std::move(answer));
}

void FakePriceFeed::setFallback(Reply answer)
{
    server_.reply("GET", kFallbackPath, std::move(answer));
}

std::size_t FakePriceFeed::managedRequests() const
{
    return requestsTo(kManagedPath);
}

std::size_t FakePriceFeed::fallbackRequests() const
{
    return requestsTo(kFallbackPath);
}

std::size_t FakePriceFeed::requestsTo(const std::string& path) const
{
    const auto requests = server_.requests();
    return static_cast<std::size_t>(
        std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest& r) { return r.path == path; }));
}

} // namespace testing_support
