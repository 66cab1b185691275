#pragma once

#include "osu/online/OnlineTexts.h"
#include "osu/online/VeyraHttp.h"

#include "core/HttpClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osu {
struct VeyraSite;
}

namespace osu::online {

/// One API host of the private server. The table marks the alternate host itself, so that no
/// domain name decides which host may return its 5xx.
struct VeyraHost {
    /// "https://host[:port]".
    std::string origin;
    bool alternate = false;

    friend bool operator==(const VeyraHost&, const VeyraHost&) = default;
};

/// The private server over one platform HTTP client: redirects not followed, per host 12 s for
/// an exchange, 4 s to connect and 10 s of silence, bodies of at most 4 MiB, 25 s for a call in
/// all. The hosts are tried in table order, each once: a 5xx from a host that is not the
/// alternate, or a failed exchange, moves on to the next; any other answer comes back.
class DefaultVeyraHttp final : public VeyraHttp {
public:
    static constexpr std::int32_t kBodyLimit = 4 * 1024 * 1024;
    static constexpr std::int64_t kCallLimitMillis = 25'000;
    static constexpr std::string_view kUnreachable = texts::kVeyraUnreachable;

    /// The site's API host, then its alternate.
    explicit DefaultVeyraHttp(const VeyraSite& site);
    DefaultVeyraHttp(core::HttpClient client, std::vector<VeyraHost> hosts);

    /// The client with the private server's configuration.
    [[nodiscard]] static core::HttpClient defaultClient();
    [[nodiscard]] static std::vector<VeyraHost> hostsOf(const VeyraSite& site);

    /// Throws InvalidArgument("Failed requirement.") for a path outside the allow-list before
    /// anything is sent, TimeoutCancelled when the call's limit passes, the last host's failure
    /// worded for the user when no host answered, else "veyra暂时无法连接".
    [[nodiscard]] OsuHttpResponse get(std::string_view path) override;

    /// "/v1/get_player_info?…", "/v1/get_player_scores?…" or "/v2/maps/<digits>", holding no "#",
    /// CR or LF.
    [[nodiscard]] static bool allowedPath(std::string_view path);

private:
    [[nodiscard]] OsuHttpResponse exchange(const VeyraHost& host, std::string_view path) const;

    core::HttpClient client_;
    std::vector<VeyraHost> hosts_;
};

/// A Retry-After value as whole seconds: an optional sign and decimal digits within 64 bits;
/// anything else (an HTTP date included) gives 0.
[[nodiscard]] std::int64_t retryAfterSeconds(const std::optional<std::string>& header);

/// `text` as a decimal 64-bit integer with an optional "+" or "-" and any leading zeros; none for
/// anything else, blanks included.
[[nodiscard]] std::optional<std::int64_t> signedDecimal(std::string_view text);

} // namespace osu::online
