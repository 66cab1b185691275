/*
 * Answers price queries from one JSON document held in memory and goes to the network only when
 * that document is too old or gives no quotes. prices() holds the lock throughout, and read() and
 * parse() rely on that when they look at the held document. read() fetches or revalidates one
 * source, parse() turns the result into credited quotes, and only a document that gave at least
 * one quote replaces the held one. An error from either step moves prices() on to the next source.
 */
#include "djmax/data/steam/ManagedSteamPriceFeed.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/PriceFeedDocument.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <utility>

namespace djmax {
namespace {

constexpr std::int64_t kRequestTimeoutMillis = 4000;
constexpr std::int64_t kConnectTimeoutMillis = 3000;
constexpr std::int64_t kSocketTimeoutMillis = 4000;
constexpr std::size_t kMaxEtagLength = 256;

// Runs on the response head through client_.send(). A 304 passes, because read() answers it from
// the held document; a refusal thrown here makes prices() try the next source.
void checkFeedHead(const core::HttpResponseHead& head)
{
    if (head.status == 304) {
        return;
    }
    if (head.status != 200) {
        throw core::IoError(std::string(texts::kPriceServiceUnavailable), false);
    }
    if (const auto length = head.headers.get("Content-Length")) {
        // A length that is missing or does not parse as an integer passes here. A declared 524288
        // is accepted, 524289 refused.
        const std::optional<std::int64_t> declared = core::json::parseInteger(*length);
        core::require(!declared || *declared <= PRICE_FEED_BODY_LIMIT);
    }
}

} // namespace

core::HttpClient steamFeedHttpClient(const std::function<void(core::HttpClientConfig&)>& configure)
{
    return core::platformHttpClient([&](core::HttpClientConfig& config) {
        config.followRedirects = false;
        config.timeouts(kRequestTimeoutMillis, kConnectTimeoutMillis, kSocketTimeoutMillis);
        // Runs last, so a caller can override the redirect and time-out settings above. The test
        // matters because calling an empty std::function throws.
        if (configure) {
            configure(config);
        }
    });
}

ManagedSteamPriceFeed::ManagedSteamPriceFeed(
    core::HttpClient client, core::Clock& clock, std::string managedUrl, std::string fallbackUrl)
    : client_(std::move(client))
    , clock_(clock)
    , managedUrl_(std::move(managedUrl))
    , fallbackUrl_(std::move(fallbackUrl))
{
}

SteamQuoteMap ManagedSteamPriceFeed::prices(
    std::span<const std::int32_t> ids, std::string_view region, std::int64_t now)
{
    core::FairMutex::Guard locked(lock_);
    core::require(isSteamRegion(region));
    if (ids.empty()) {
        return {};
    }
    // A document fetched at 1,000,000 is used up to 1,899,999. A `now` before fetchedAt, as after
    // the wall clock was set back, counts as stale instead of fresh.
    if (document_ && now >= document_->fetchedAt && now - document_->fetchedAt < PRICE_FEED_FRESH_MS) {
        try {
            SteamQuoteMap quotes = parse(*document_, ids, region, now);
            if (!quotes.empty()) {
                return quotes;
            }
        } catch (const std::exception&) {
            // A cached document that no longer passes is no answer; the sources are asked again.
        }
    }
    const std::int64_t monotonic = clock_.monotonicMillis();
    // Between attempts the answer is an empty map, not an error, even when the last attempt
    // succeeded but its document has none of these ids.
    if (nextAttemptAt_ && monotonic < *nextAttemptAt_) {
        return {};
    }
    // Set before the requests, so a failed attempt delays the next one as well. Both sources
    // belong to one attempt.
    nextAttemptAt_ = monotonic + PRICE_FEED_SPACING_MS;
    for (const std::string* url : { &managedUrl_, &fallbackUrl_ }) {
        try {
            Document document = read(*url, now);
            SteamQuoteMap quotes = parse(document, ids, region, now);
            if (!quotes.empty()) {
                document_ = std::move(document);
                return quotes;
            }
        } catch (const std::exception&) {
            // This source failed or was refused; the next one is tried.
        }
    }
    throw core::IoError(std::string(texts::kPriceSourcesUnavailable), false);
}

ManagedSteamPriceFeed::Document ManagedSteamPriceFeed::read(const std::string& url, std::int64_t now) const
{
    // An entity tag means something only for the URL that issued it, so a document held from the
    // other source is not revalidated here.
    const Document* previous = document_ && document_->url == url ? &*document_ : nullptr;
    core::HttpRequest request;
    request.url = url;
    request.headers = { { "Accept", "application/json" } };
    if (previous != nullptr && previous->etag) {
        request.headers.emplace_back("If-None-Match", *previous->etag);
    }
    const core::HttpResponse response = client_.send(request, PRICE_FEED_BODY_LIMIT, checkFeedHead);
    if (response.status == 304) {
        if (previous == nullptr) {
            throw core::IoError(std::string(texts::kPriceCacheNotReady), false);
        }
        Document renewed = *previous;
        // The copy gets a new fetch time, which starts another 15 minutes once prices() stores it.
        renewed.fetchedAt = now;
        return renewed;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(response.body.data()), response.body.size());
    core::json::Value root
        = core::text::isValidUtf8(bytes) ? core::json::parse(bytes) : core::json::parse(core::text::toValidUtf8(bytes));
    if (!root.isObject()) {
        throw core::json::JsonError("Expected a JSON object but found " + root.summary());
    }
    std::optional<std::string> etag = response.headers.get("ETag");
    // An overlong tag is dropped, not cut, since a shortened one would no longer match; the next
    // request is then unconditional.
    if (etag && core::text::utf16Length(*etag) > kMaxEtagLength) {
        etag.reset();
    }
    return Document { std::move(root), url, std::move(etag), now };
}

SteamQuoteMap ManagedSteamPriceFeed::parse(
    const Document& document, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now) const
{
    const std::string source = document.url == managedUrl_ ? "steam-managed" : "steam-zoz";
    SteamQuoteMap quotes;
    for (const auto& [id, quote] : parsePriceDocument(document.root, ids, region, now)) {
        SteamQuote credited = quote;
        credited.source = source;
        quotes.insertOrAssign(id, std::move(credited));
    }
    return quotes;
}

} // namespace djmax
