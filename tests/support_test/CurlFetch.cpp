#include "support_test/CurlFetch.h"

#include <algorithm>
#include <memory>

namespace testing_support {

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::size_t appendHeaderLine(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& lines = *static_cast<std::vector<std::string>*>(target);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    // Each response of a redirect chain starts over with its status line.
    if (line.starts_with("HTTP/")) {
        lines.clear();
    }
    lines.push_back(std::move(line));
    return size * count;
}

} // namespace

std::optional<std::string> Fetched::header(const std::string& name) const
{
    for (const std::string& line : headerLines) {
        const auto colon = line.find(':');
        if (colon != name.size() || !std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return asciiLower(a) == asciiLower(b);
            })) {
            continue;
        }
        const auto value = line.find_first_not_of(' ', colon + 1);
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return std::nullopt;
}

Fetched fetchWith(CURL* handle, const std::string& url, const FetchOptions& options)
{
    Fetched result;
    curl_slist* headerList = nullptr;
    for (const std::string& field : options.headers) {
        headerList = curl_slist_append(headerList, field.c_str());
    }
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerList, &curl_slist_free_all);
    const std::string caFile = options.caFile ? options.caFile->string() : std::string();

    curl_easy_reset(handle);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, options.method == "HEAD" ? 1L : 0L);
    if (options.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, options.body->c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body->size()));
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (options.caFile) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &appendHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &result.headerLines);

    result.code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

Fetched fetch(const std::string& url, const FetchOptions& options)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    return fetchWith(handle.get(), url, options);
}

} // namespace testing_support
