// Request paths and Retry-After: a path the account transport accepts, put after the service's
// origin, is read by libcurl as that origin's host and port with that very path and no query or
// fragment; and both Retry-After readings (the account service's, the Steam client's) agree with an
// independent reading of the header's digits, however many there are.
#include "FuzzTarget.h"
#include "Inputs.h"

#include "account/AccountHttp.h"
#include "djmax/data/steam/SteamApi.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kOrigin = "https://account.scorvane.invalid";

std::optional<std::string> part(CURLU* url, CURLUPart which)
{
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string text(raw);
    curl_free(raw);
    return text;
}

void checkPath(const std::string& path)
{
    if (!account::isAccountPath(path)) {
        return;
    }
    const std::string address = std::string(kOrigin) + path;
    struct Release {
        void operator()(CURLU* url) const { curl_url_cleanup(url); }
    };
    const std::unique_ptr<CURLU, Release> url(curl_url());
    fuzz::expect(curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK,
        "libcurl reads every accepted request address");
    fuzz::expect(part(url.get(), CURLUPART_HOST) == "account.scorvane.invalid", "the request goes to the service");
    fuzz::expect(!part(url.get(), CURLUPART_PORT), "the request keeps the service's port");
    fuzz::expect(!part(url.get(), CURLUPART_QUERY) && !part(url.get(), CURLUPART_FRAGMENT),
        "no query or fragment is smuggled in");
    fuzz::expect(part(url.get(), CURLUPART_PATH) == path, "the path sent is the path checked");
    fuzz::expect(!part(url.get(), CURLUPART_USER) && !part(url.get(), CURLUPART_PASSWORD), "no user is sent");
}

/// Retry-After as "[+-]?[0-9]+": its sign and its value capped at `cap` + 1, read by comparing the
/// digits as text, apart from either reading under test.
struct Digits {
    bool negative = false;
    std::optional<long long> capped;
};

Digits readDigits(std::string_view text, long long cap)
{
    Digits digits;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        digits.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return digits;
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const std::string limit = std::to_string(cap);
    if (text.size() > limit.size() || (text.size() == limit.size() && text > limit)) {
        digits.capped = cap + 1;
    } else {
        digits.capped = std::stoll(std::string(text));
    }
    return digits;
}

void checkRetryAfter(const std::string& header)
{
    const Digits digits = readDigits(header, 86'400);
    const std::int32_t account = account::retryAfterSeconds(header);
    const std::int32_t expectedAccount
        = !digits.capped || digits.negative ? 0 : static_cast<std::int32_t>(std::min(*digits.capped, 86'400LL));
    fuzz::expect(account == expectedAccount, "the account service's Retry-After reads its digits");
    const std::int64_t steam = djmax::retryAfterSeconds(header);
    const std::int64_t expectedSteam = !digits.capped ? 60
        : digits.negative                             ? 30
                                                      : std::clamp<long long>(*digits.capped, 30, 86'400);
    fuzz::expect(steam == expectedSteam, "the Steam client's Retry-After reads its digits");
}

} // namespace

SCORVANE_FUZZ_TARGET(request_paths)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 2);
    checkPath(std::string(parts[0]));
    checkRetryAfter(fuzz::expandRuns(parts[1].empty() ? parts[0] : parts[1], 65'536));
}
