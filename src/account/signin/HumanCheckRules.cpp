/*
 * Pure predicates over a HumanChallenge and the facts passed in. They keep no state and compare
 * whole strings, so an address with one extra trailing character is refused.
 */
#include "account/signin/HumanCheckRules.h"

namespace account::signin {

namespace {

constexpr std::size_t kMaxTokenUnits = 2048;

} // namespace

bool followsPageAddressRule(const HumanChallenge& challenge, std::string_view origin)
{
    return challenge.url == std::string(origin) + "/v1/auth/human/page/" + challenge.id;
}

bool acceptsToken(bool isText, bool active, bool mainFrame, std::string_view currentUrl,
    const HumanChallenge& challenge, std::size_t utf16Length)
{
    return isText && active && mainFrame && currentUrl == challenge.url && utf16Length >= 1
        && utf16Length <= kMaxTokenUnits;
}

bool allowsNavigation(HumanFrame frame, std::string_view scheme, std::string_view host, std::string_view absolute,
    const HumanChallenge& challenge, std::string_view providerHost)
{
    if (scheme != "https") {
        return false;
    }
    if (frame == HumanFrame::Main) {
        return absolute == challenge.url;
    }
    // A sub-frame's host must equal providerHost in full, so a subdomain of it does not pass.
    return host == providerHost || absolute == challenge.url;
}

} // namespace account::signin
