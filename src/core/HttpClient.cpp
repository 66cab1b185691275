#include "core/HttpClient.h"

#include "core/BoundedBody.h"
#include "core/CurlExchange.h"
#include "core/Failure.h"
#include "core/ResponseSink.h"
#include "core/ServiceOrigin.h"

#include <utility>

namespace core {

namespace {

/// Collects a reply for send(): the head, checked first, then the body under its cap.
class CollectingSink final : public ResponseSink {
public:
    CollectingSink(std::int32_t limit, const HttpClient::HeadCheck& checkHead)
        : body_(limit)
        , checkHead_(checkHead)
    {
    }

    void head(const HttpResponseHead& head) override
    {
        if (checkHead_) {
            checkHead_(head);
        }
        head_ = head;
    }

    void body(ByteView chunk) override { body_.append(chunk); }

    [[nodiscard]] HttpResponse response()
    {
        return HttpResponse { head_.status, std::move(head_.headers), body_.take() };
    }

private:
    HttpResponseHead head_;
    BoundedBody body_;
    const HttpClient::HeadCheck& checkHead_;
};

} // namespace

HttpClient::HttpClient(HttpClientConfig config)
    : config_(std::move(config))
{
    // Zero would mean "no limit" to the transport; an absent value says that.
    for (const auto& millis :
        { config_.requestTimeoutMillis, config_.connectTimeoutMillis, config_.socketTimeoutMillis }) {
        require(!millis || *millis > 0);
    }
}

void HttpClient::exchange(const HttpRequest& request, ResponseSink& sink) const
{
    detail::runCurlExchange(config_, request, sink);
}

HttpResponse HttpClient::send(const HttpRequest& request, std::int32_t bodyLimit, const HeadCheck& checkHead) const
{
    CollectingSink sink(bodyLimit, checkHead);
    exchange(request, sink);
    return sink.response();
}

HttpClient platformHttpClient(const std::function<void(HttpClientConfig&)>& configure)
{
    HttpClientConfig config;
    // Lets the whole app trust loopback fakes; a caller's own file takes its place.
    config.extraCaFile = extraCaFileFromEnvironment();
    if (configure) {
        configure(config);
    }
    return HttpClient(std::move(config));
}

} // namespace core
