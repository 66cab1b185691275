#pragma once

#include "account/HumanChallenge.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace account::signin {

/// The host that serves the human-verification provider's challenge frames inside the page.
inline constexpr std::string_view HUMAN_CHALLENGE_PROVIDER_HOST = "challenges.cloudflare.com";

/// The name of the page's script bridge.
inline constexpr std::string_view HUMAN_BRIDGE_NAME = "qzHuman";

/// Whether `challenge.url` is exactly `origin` + "/v1/auth/human/page/" + id, nothing after it.
[[nodiscard]] bool followsPageAddressRule(const HumanChallenge& challenge, std::string_view origin);

/// Whether a message of the page's bridge is a token to hand over: a text (`isText`) while the
/// check is still active, posted from the main frame while the view is still exactly at the
/// challenge's page, of 1..2048 UTF-16 units. Nothing is trimmed.
[[nodiscard]] bool acceptsToken(bool isText, bool active, bool mainFrame, std::string_view currentUrl,
    const HumanChallenge& challenge, std::size_t utf16Length);

/// Where a navigation is headed.
enum class HumanFrame { Main, Sub };

/// Whether the check's view may load `url`: https only; the main frame only the challenge's page;
/// a sub-frame or new window only the provider's host (any path) or the page itself.
/// `scheme` and `host` are the URL's parts as parsed; `absolute` its whole text.
[[nodiscard]] bool allowsNavigation(HumanFrame frame, std::string_view scheme, std::string_view host,
    std::string_view absolute, const HumanChallenge& challenge,
    std::string_view providerHost = HUMAN_CHALLENGE_PROVIDER_HOST);

} // namespace account::signin
