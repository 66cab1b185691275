#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// How one test exchange is made with libcurl.
struct FetchOptions {
    std::string method = "GET";
    std::vector<std::string> headers;
    std::optional<std::string> body;
    /// Trust anchor; without it libcurl uses the system's store.
    std::optional<std::filesystem::path> caFile;
    bool followRedirects = false;
    long timeoutMs = 10000;
};

/// What a test exchange gave: libcurl's result, the final status, header fields and body.
struct Fetched {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::vector<std::string> headerLines;
    std::string body;

    /// The value of the first field `name` of the final response (ASCII case ignored), if present.
    [[nodiscard]] std::optional<std::string> header(const std::string& name) const;
};

/// One exchange on `handle`, which keeps its connection open for the next one.
Fetched fetchWith(CURL* handle, const std::string& url, const FetchOptions& options = {});
/// One exchange on a fresh handle.
Fetched fetch(const std::string& url, const FetchOptions& options = {});

} // namespace testing_support
