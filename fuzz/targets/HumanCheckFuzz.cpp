// The human check: the start answer (first piece; pieces cut at NULs) gives a check only for an id
// of the service's form and exactly its page; a message of the page's bridge (second piece, with
// the view's address as the third) is a token only from that page, of 1..2048 UTF-16 units, while
// the check is active; a navigation (fourth piece) that the check's view allows reaches, as libcurl
// reads it, only the page itself or, from a sub-frame, the provider's host, over https.
#include "FuzzTarget.h"
#include "Inputs.h"

#include "account/SignInFlows.h"
#include "account/signin/HumanCheckRules.h"

#include "core/Failure.h"
#include "core/UriParser.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace {

using account::signin::HumanFrame;

constexpr std::string_view kOrigin = "https://account.scorvane.invalid";

std::optional<account::HumanChallenge> challengeOf(std::string_view answer)
{
    try {
        const core::json::Value parsed = core::json::parse(core::text::toValidUtf8(answer));
        if (!parsed.isObject()) {
            return std::nullopt;
        }
        return account::humanChallengeOf(parsed, kOrigin, "someone@example.com", "register");
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
        return std::nullopt;
    }
}

struct CurlAddress {
    std::string scheme;
    std::string host;
};

std::optional<CurlAddress> curlRead(const std::string& address)
{
    struct Release {
        void operator()(CURLU* url) const { curl_url_cleanup(url); }
    };
    const std::unique_ptr<CURLU, Release> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    std::optional<CurlAddress> read;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        read = CurlAddress { scheme, host };
    }
    curl_free(scheme);
    curl_free(host);
    return read;
}

void checkNavigation(const account::HumanChallenge& challenge, const std::string& address)
{
    const std::optional<core::UriParts> parts = core::parseUri(address);
    if (!parts) {
        return;
    }
    const std::string scheme = parts->scheme.value_or("");
    const std::string host = parts->host.value_or("");
    for (const HumanFrame frame : { HumanFrame::Main, HumanFrame::Sub }) {
        if (!account::signin::allowsNavigation(frame, scheme, host, address, challenge)) {
            continue;
        }
        if (address == challenge.url) {
            continue;
        }
        fuzz::expect(frame == HumanFrame::Sub, "the main frame goes only to the check's page");
        const std::optional<CurlAddress> reached = curlRead(address);
        fuzz::expect(reached && reached->scheme == "https", "an allowed frame is loaded over https");
        fuzz::expect(reached->host == account::signin::HUMAN_CHALLENGE_PROVIDER_HOST,
            "an allowed sub-frame reaches only the provider's host");
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(human_check)
{
    const std::vector<std::string_view> parts = fuzz::pieces(fuzz::asText(input), 4);
    const std::optional<account::HumanChallenge> challenge = challengeOf(parts[0]);
    account::HumanChallenge page { "c0ffee00-0000-4000-8000-00000000c0de", "someone@example.com", "register",
        std::string(kOrigin) + "/v1/auth/human/page/c0ffee00-0000-4000-8000-00000000c0de" };
    if (challenge) {
        fuzz::expect(account::signin::followsPageAddressRule(*challenge, kOrigin), "a check's page follows the rule");
        const std::optional<CurlAddress> reached = curlRead(challenge->url);
        fuzz::expect(reached && reached->scheme == "https" && reached->host == "account.scorvane.invalid",
            "a check's page is the service's own");
        page = *challenge;
    }
    const std::string token = core::text::toValidUtf8(parts[1]);
    const std::size_t units = core::text::utf16Length(token);
    const std::string current = parts[2].empty() ? page.url : std::string(parts[2]);
    for (const bool active : { true, false }) {
        for (const bool mainFrame : { true, false }) {
            const bool accepted = account::signin::acceptsToken(true, active, mainFrame, current, page, units);
            fuzz::expect(accepted == (active && mainFrame && current == page.url && units >= 1 && units <= 2048),
                "a token comes only from the active check's page, 1 to 2048 units long");
        }
    }
    fuzz::expect(!account::signin::acceptsToken(false, true, true, page.url, page, units), "only a text is a token");
    checkNavigation(page, std::string(parts[3]));
}
