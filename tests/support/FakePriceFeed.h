#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

/// The maker's managed price document and its fallback file on 127.0.0.1 (HTTPS, test CA): the
/// service at "/v1/public/djmax/steam/prices" answers conditional GETs by its entity tag (304 when
/// If-None-Match names it), the fallback at "/prices-v1.json" answers as scripted. Both answer 503
/// until scripted.
class FakePriceFeed {
public:
    FakePriceFeed();

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// The full address of the managed document.
    [[nodiscard]] std::string managedUrl() const;
    /// The full address of the fallback file.
    [[nodiscard]] std::string fallbackUrl() const;

    /// Serves `documentJson` from the service with entity tag `etag` (none when empty).
    void setManaged(const std::string& documentJson, const std::string& etag = {});
    /// Serves the document `documentJson` makes at each request, without an entity tag, so its
    /// times can follow the clock.
    void setManaged(std::function<std::string()> documentJson);
    /// Answers the service's requests with `answer` as it is.
    void setManagedReply(Reply answer);
    void setFallback(Reply answer);

    [[nodiscard]] std::size_t managedRequests() const;
    [[nodiscard]] std::size_t fallbackRequests() const;

    static constexpr const char* kManagedPath = "/v1/public/djmax/steam/prices";
    static constexpr const char* kFallbackPath = "/prices-v1.json";

private:
    [[nodiscard]] std::size_t requestsTo(const std::string& path) const;

    LoopbackServer server_ { Transport::Https };
};

} // namespace testing_support
