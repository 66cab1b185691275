#include "osu/data/OsuWebSource.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/BeatmapText.h"
#include "osu/data/DataTexts.h"

#include "core/BoundedBody.h"
#include "core/DecimalText.h"
#include "core/NetworkFailure.h"
#include "core/json/PrimitiveContent.h"

#include <new>

namespace osu {

namespace {

/// Refuses a reply by its head, before any of its body is read.
void checkHead(const core::HttpResponseHead& head, std::int64_t id)
{
    if (head.status == 429) {
        throw BeatmapException(std::string(texts::kTooFrequent));
    }
    if (head.status == 404) {
        throw BeatmapException(texts::beatmapNotFound(id));
    }
    if (head.status < 200 || head.status > 299) {
        throw BeatmapException(texts::downloadFailed(head.status));
    }
    if (const std::optional<std::string> declared = head.headers.get("Content-Length")) {
        const std::optional<std::int64_t> length = core::json::parseInteger(*declared);
        if (!length) {
            // Not a size the reply can be held to: an unexpected reply, not a large one.
            throw core::InvalidState("Content-Length is not a number");
        }
        if (*length > static_cast<std::int64_t>(kMaxBeatmapBytes)) {
            throw BeatmapException(std::string(texts::kBeatmapTooLarge), true);
        }
    }
}

std::string networkMessage(core::NetworkFailure failure, const std::string& host)
{
    switch (failure) {
    case core::NetworkFailure::HOST:
        return texts::hostUnreachable(host);
    case core::NetworkFailure::TIMEOUT:
        return texts::hostTimedOut(host);
    case core::NetworkFailure::SSL:
        return std::string(texts::kSecureConnectionFailed);
    case core::NetworkFailure::IO:
    case core::NetworkFailure::OTHER:
        break;
    }
    return std::string(texts::kNetworkError);
}

} // namespace

OsuWebSource::OsuWebSource(core::HttpClient client, OsuSite site)
    : client_(std::move(client))
    , site_(std::move(site))
{
}

core::HttpClient OsuWebSource::defaultClient()
{
    return core::platformHttpClient([](core::HttpClientConfig& config) { config.timeouts(40'000, 10'000, 20'000); });
}

BeatmapFile OsuWebSource::download(std::int64_t id)
{
    const core::HttpRequest request { "GET", site_.downloadUrl(id),
        { { "User-Agent", std::string(osuUserAgent()) }, { "Accept", "text/plain, */*" } }, std::nullopt };
    core::Bytes body;
    try {
        body = client_
                   .send(request, static_cast<std::int32_t>(kMaxBeatmapBytes),
                       [id](const core::HttpResponseHead& head) { checkHead(head, id); })
                   .body;
    } catch (const BeatmapException&) {
        throw;
    } catch (const core::ResponseTooLarge&) {
        throw BeatmapException(std::string(texts::kBeatmapTooLarge), true);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        throw BeatmapException(networkMessage(core::networkFailure(failure), site_.host()));
    }
    if (body.empty()) {
        throw BeatmapException(texts::beatmapNotFound(id));
    }
    std::optional<std::string> text = decodeBeatmapText(body);
    const std::optional<BeatmapHeader> header = text ? parseBeatmapHeader(*text) : std::nullopt;
    if (!header) {
        throw BeatmapException(std::string(texts::kDownloadNotBeatmap), true);
    }
    if (header->mode != 3) {
        throw BeatmapException(texts::notMania(modeName(header->mode)), true);
    }
    return BeatmapFile { beatmapFileName(*header, core::decimalText(id) + ".osu"), std::move(*text), *header };
}

} // namespace osu
