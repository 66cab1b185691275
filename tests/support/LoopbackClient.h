#pragma once

#include "core/HttpClient.h"
#include "core/HttpClientConfig.h"
#include "support/TestCertificates.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Header-only on purpose: only the tests that link the HTTP client include it, so the support
// library itself stays below core.

namespace testing_support {

/// Makes `config` trust the loopback servers' test CA besides the system's.
inline void trustTestCa(core::HttpClientConfig& config)
{
    config.extraCaFile = TestCertificates::shared().caFile().string();
}

/// A client that trusts the test CA, configured further by `configure`.
[[nodiscard]] inline core::HttpClient loopbackClient(const std::function<void(core::HttpClientConfig&)>& configure = {})
{
    return core::platformHttpClient([&](core::HttpClientConfig& config) {
        trustTestCa(config);
        if (configure) {
            configure(config);
        }
    });
}

/// A GET of `url` with `headers`.
[[nodiscard]] inline core::HttpRequest getRequest(
    std::string url, std::vector<std::pair<std::string, std::string>> headers = {})
{
    return core::HttpRequest { "GET", std::move(url), std::move(headers), std::nullopt };
}

} // namespace testing_support
