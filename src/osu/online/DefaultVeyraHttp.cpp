#include "osu/online/DefaultVeyraHttp.h"

#include "osu/online/OnlineTexts.h"

#include "osu/data/VeyraSite.h"

#include "core/Failure.h"
#include "core/NetworkFailure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <exception>
#include <new>

namespace osu::online {

namespace {

constexpr std::string_view kPlayerInfo = "/v1/get_player_info?";
constexpr std::string_view kPlayerScores = "/v1/get_player_scores?";
constexpr std::string_view kMaps = "/v2/maps/";

bool isAsciiNumber(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

/// libcurl's own words are English; the user reads what went wrong in ours.
[[noreturn]] void rethrowWorded(const std::exception_ptr& failure)
{
    switch (core::networkFailure(failure)) {
    case core::NetworkFailure::HOST:
        throw core::InvalidState(std::string(texts::kVeyraUnreachableNetwork));
    case core::NetworkFailure::TIMEOUT:
        throw core::InvalidState(std::string(texts::kVeyraTimedOut));
    case core::NetworkFailure::SSL:
        throw core::InvalidState(std::string(texts::kVeyraTlsFailed));
    case core::NetworkFailure::IO:
        throw core::InvalidState(std::string(texts::kVeyraNetworkError));
    case core::NetworkFailure::OTHER:
        break;
    }
    std::rethrow_exception(failure);
}

} // namespace

std::optional<std::int64_t> signedDecimal(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::int64_t retryAfterSeconds(const std::optional<std::string>& header)
{
    if (!header) {
        return 0;
    }
    return signedDecimal(*header).value_or(0);
}

DefaultVeyraHttp::DefaultVeyraHttp(const VeyraSite& site)
    : DefaultVeyraHttp(defaultClient(), hostsOf(site))
{
}

DefaultVeyraHttp::DefaultVeyraHttp(core::HttpClient client, std::vector<VeyraHost> hosts)
    : client_(std::move(client))
    , hosts_(std::move(hosts))
{
}

core::HttpClient DefaultVeyraHttp::defaultClient()
{
    return core::platformHttpClient([](core::HttpClientConfig& config) {
        config.followRedirects = false;
        config.timeouts(12'000, 4'000, 10'000);
    });
}

std::vector<VeyraHost> DefaultVeyraHttp::hostsOf(const VeyraSite& site)
{
    return { VeyraHost { site.apiOrigin, false }, VeyraHost { site.alternateApiOrigin, true } };
}

bool DefaultVeyraHttp::allowedPath(std::string_view path)
{
    const bool listed = path.starts_with(kPlayerInfo) || path.starts_with(kPlayerScores)
        || (path.starts_with(kMaps) && isAsciiNumber(path.substr(kMaps.size())));
    return listed && path.find_first_of("#\r\n") == std::string_view::npos;
}

OsuHttpResponse DefaultVeyraHttp::get(std::string_view path)
{
    core::require(allowedPath(path));
    return core::withTimeout(kCallLimitMillis, [&] {
        std::exception_ptr remembered;
        for (const VeyraHost& host : hosts_) {
            try {
                OsuHttpResponse response = exchange(host, path);
                if (response.status >= 500 && !host.alternate) {
                    continue;
                }
                return response;
            } catch (const core::Cancelled&) {
                throw;
            } catch (const std::bad_alloc&) {
                throw;
            } catch (...) {
                remembered = std::current_exception();
            }
        }
        if (remembered) {
            rethrowWorded(remembered);
        }
        throw core::InvalidState(std::string(kUnreachable));
    });
}

OsuHttpResponse DefaultVeyraHttp::exchange(const VeyraHost& host, std::string_view path) const
{
    core::HttpRequest request;
    request.url = host.origin + std::string(path);
    request.headers = { { "Accept", "application/json" }, { "User-Agent", std::string(veyraUserAgent()) } };
    const core::HttpResponse response = client_.send(request, kBodyLimit);
    return OsuHttpResponse { response.status, core::text::toValidUtf8(core::textOf(response.body)),
        retryAfterSeconds(response.headers.get("Retry-After")) };
}

} // namespace osu::online
