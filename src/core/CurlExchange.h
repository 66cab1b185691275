#pragma once

namespace core {

class ResponseSink;
struct HttpClientConfig;
struct HttpRequest;

namespace detail {

/// Runs one exchange on its own libcurl easy handle on the calling thread, handing the reply to
/// `sink`; see HttpClient for what it throws.
void runCurlExchange(const HttpClientConfig& config, const HttpRequest& request, ResponseSink& sink);

} // namespace detail
} // namespace core
