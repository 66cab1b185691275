#pragma once

#include "FuzzTarget.h"

#include "core/UriParts.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace fuzz {

inline bool sameIpv6(const std::string& a, const std::string& b)
{
    const auto address = [](const std::string& text, in6_addr& out) {
        return text.size() > 2 && text.front() == '[' && text.back() == ']'
            && inet_pton(AF_INET6, text.substr(1, text.size() - 2).c_str(), &out) == 1;
    };
    in6_addr first {};
    in6_addr second {};
    return address(a, first) && address(b, second) && std::memcmp(&first, &second, sizeof first) == 0;
}

inline bool isIpv4(const std::string& text)
{
    in_addr address {};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

/// Digits, hexadecimal digits, "x" and dots: the forms that name an IPv4 address.
inline bool isNumericHost(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'X' || c == '.'; });
}

/// Aborts unless the transport (libcurl) reads `address` with the host, port and user information
/// that `parts`, the app's own reading of it, gives: a check made on the app's reading then holds
/// for the peer the transport reaches.
inline void expectTransportAgrees(const std::string& address, const core::UriParts& parts)
{
    struct Release {
        void operator()(CURLU* url) const { curl_url_cleanup(url); }
    };
    const std::unique_ptr<CURLU, Release> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return;
    }
    // libcurl keeps the host percent-decoded already; decoding it again would read "%2541" as "A".
    const auto part = [&](CURLUPart which) -> std::optional<std::string> {
        char* raw = nullptr;
        if (curl_url_get(url.get(), which, &raw, 0) != CURLUE_OK) {
            return std::nullopt;
        }
        std::string text(raw);
        curl_free(raw);
        return text;
    };
    const auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::optional<std::string> host = part(CURLUPART_HOST);
    expect(host.has_value() == parts.host.has_value(), "the transport reads a host where the app does");
    if (host && lowered(*host) != lowered(*parts.host)) {
        // libcurl writes IP addresses in their canonical form ("[::0]" as "[::]", "0x7f.1" as
        // "127.0.0.1"); a checked name never reads as an address.
        expect(sameIpv6(*host, *parts.host) || (isIpv4(*host) && isNumericHost(*parts.host)),
            "the checked host is the host the transport reaches");
    }
    expect(part(CURLUPART_PORT).value_or("-1") == std::to_string(parts.port), "the checked port is the transport's");
    const bool user = part(CURLUPART_USER) || part(CURLUPART_PASSWORD);
    expect(!user || parts.userInfo.has_value(), "user information the transport sends is checked");
}

} // namespace fuzz
