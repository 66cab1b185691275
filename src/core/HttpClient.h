#pragma once

#include "core/HttpClientConfig.h"
#include "core/HttpRequest.h"
#include "core/HttpResponse.h"

#include <cstdint>
#include <functional>

namespace core {

class ResponseSink;

/// A stateless HTTP client over libcurl: no cookies, no cache, https only, TLS verified. Every
/// status comes back as a reply. Each exchange uses its own connection state and runs on the
/// calling worker thread, blocking it: never call it on Main (InvalidState there). Inside a task
/// the exchange ends promptly when the task is cancelled and throws its cancellation.
///
/// Failures: HttpTimeout for the client's time-outs, HttpTransportFailure for the transport,
/// InvalidArgument for a request that cannot be sent as given, and whatever a sink or head
/// check throws. networkFailure sorts them.
class HttpClient {
public:
    /// Checks what the head of a reply says before any of its body is read; throws to refuse it.
    using HeadCheck = std::function<void(const HttpResponseHead&)>;

    /// Time-outs that are present must be positive.
    explicit HttpClient(HttpClientConfig config);

    [[nodiscard]] const HttpClientConfig& config() const { return config_; }

    /// One exchange whose reply goes to `sink` while the transfer runs.
    void exchange(const HttpRequest& request, ResponseSink& sink) const;

    /// One exchange whose body is read whole under a cap of `bodyLimit` bytes (BoundedBody:
    /// "响应过大" beyond it, whatever the status). `checkHead`, when given, sees the head first.
    [[nodiscard]] HttpResponse send(
        const HttpRequest& request, std::int32_t bodyLimit, const HeadCheck& checkHead = {}) const;

private:
    HttpClientConfig config_;
};

/// A new client whose configuration `configure` fills in; with no block, a client that follows
/// redirects and sets no time-outs of its own. The extra CA file starts as the one that
/// SCORVANE_EXTRA_CA_FILE names, if any. Clients share nothing but the read-only trust
/// anchors, which are parsed once per process for each distinct extra CA file.
[[nodiscard]] HttpClient platformHttpClient(const std::function<void(HttpClientConfig&)>& configure = {});

} // namespace core
