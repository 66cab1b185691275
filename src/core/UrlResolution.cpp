#include "core/UrlResolution.h"

#include <curl/curl.h>

#include <memory>

namespace core {

namespace {

struct UrlRelease {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct TextRelease {
    void operator()(char* text) const { curl_free(text); }
};

} // namespace

std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference)
{
    const std::string baseText(base);
    const std::string referenceText(reference);
    if (baseText.find('\0') != std::string::npos || referenceText.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const std::unique_ptr<CURLU, UrlRelease> url(curl_url());
    // Setting a second, relative address on a handle that holds one resolves it against the first.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, baseText.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_URL, referenceText.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    char* raw = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &raw, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<char, TextRelease> resolved(raw);
    return std::string(resolved.get());
}

} // namespace core
