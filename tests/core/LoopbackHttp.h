#pragma once

#include "core/HttpClient.h"
#include "core/HttpClientConfig.h"
#include "support/TestCertificates.h"

#include <functional>
#include <string>

namespace core {

/// A client that trusts the loopback servers' test CA besides the system's, configured further by
/// `configure`.
[[nodiscard]] inline HttpClient loopbackClient(const std::function<void(HttpClientConfig&)>& configure = {})
{
    return platformHttpClient([&](HttpClientConfig& config) {
        config.extraCaFile = testing_support::TestCertificates::shared().caFile().string();
        if (configure) {
            configure(config);
        }
    });
}

/// A GET of `url` with `headers`.
[[nodiscard]] inline HttpRequest get(std::string url, std::vector<std::pair<std::string, std::string>> headers = {})
{
    return HttpRequest { "GET", std::move(url), std::move(headers), std::nullopt };
}

} // namespace core
