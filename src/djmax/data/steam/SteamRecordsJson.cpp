/*
 * Converts the stored Steam records to and from JSON with one decoder and one encoder for each
 * record. They nest as the records do: the cache calls the index and the quotes, and the index
 * calls the product, while two text functions at the end start the walk from the cache. Each pair
 * has to agree on keys and defaults, because the encoder leaves out a value equal to its default
 * and the decoder puts that default back.
 */
#include "djmax/data/steam/SteamRecordsJson.h"

#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

#include <utility>

namespace djmax {

using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;
using core::json::ValueWriter;

namespace {

// Gives optionalList a plain function to read each alias with.
std::string readText(const Value& value)
{
    return core::json::read<std::string>(value);
}

// Collects the decoded pairs into a map sorted by app id; if an id occurs twice, the later quote
// wins.
std::map<std::int32_t, SteamQuote> decodeAppQuotes(const Value& value)
{
    std::map<std::int32_t, SteamQuote> quotes;
    for (auto& [appId, quote] : core::json::readMap<std::int32_t>(value, decodeSteamQuote)) {
        quotes.insert_or_assign(appId, std::move(quote));
    }
    return quotes;
}

void encodeAppQuotes(ValueWriter& writer, const std::map<std::int32_t, SteamQuote>& quotes)
{
    writer.map(quotes, encodeSteamQuote);
}

// Takes the pairs by value so that keys and values can be moved out of them. For a repeated key
// the last value stays: ("a", 1) followed by ("a", 2) gives 2.
template <class V> std::map<std::string, V> toMap(std::vector<std::pair<std::string, V>> pairs)
{
    std::map<std::string, V> map;
    for (auto& [key, value] : pairs) {
        map.insert_or_assign(std::move(key), std::move(value));
    }
    return map;
}

} // namespace

SteamQuote decodeSteamQuote(const Value& value)
{
    const ObjectReader r(value, "SteamQuote");
    SteamQuote quote;
    quote.currency = r.required<std::string>("currency");
    quote.initial = r.required<std::int64_t>("initial");
    quote.final = r.required<std::int64_t>("final");
    quote.discount = r.required<std::int32_t>("discount");
    quote.originalText = r.required<std::string>("originalText");
    quote.priceText = r.required<std::string>("priceText");
    quote.checkedAt = r.required<std::int64_t>("checkedAt");
    // The two fields from here on have fallbacks; the seven above must be present.
    quote.source = r.optional<std::string>("source", "steam");
    // checkedAt has to be read before this line, since it is the fallback: a quote with checkedAt
    // 5000 and no observedAt gets 5000 for both.
    quote.observedAt = r.optional<std::int64_t>("observedAt", quote.checkedAt);
    return quote;
}

void encodeSteamQuote(ObjectWriter& writer, const SteamQuote& quote)
{
    writer.field("currency", quote.currency);
    writer.field("initial", quote.initial);
    writer.field("final", quote.final);
    writer.field("discount", quote.discount);
    writer.field("originalText", quote.originalText);
    writer.field("priceText", quote.priceText);
    writer.field("checkedAt", quote.checkedAt);
    writer.fieldUnlessDefault("source", quote.source, std::string("steam"));
    // The default is the quote's own checkedAt, not a constant, so the key is left out exactly
    // when decoding would restore the same instant. A quote just parsed from a store answer has
    // both equal.
    writer.fieldUnlessDefault("observedAt", quote.observedAt, quote.checkedAt);
}

SteamProduct decodeSteamProduct(const Value& value)
{
    const ObjectReader r(value, "SteamProduct");
    SteamProduct product;
    product.appId = r.required<std::int32_t>("appId");
    product.name = r.required<std::string>("name");
    // Only the id and the name are required; the remaining fields fall back to the defaults that
    // the encoder leaves out.
    product.releaseDate = r.optional<std::string>("releaseDate", "");
    product.image = r.optional<std::string>("image", "");
    product.code = r.optional<std::string>("code", "");
    product.aliases = r.optionalList("aliases", readText);
    product.kind = r.optional<std::string>("kind", STEAM_KIND_MUSIC);
    return product;
}

void encodeSteamProduct(ObjectWriter& writer, const SteamProduct& product)
{
    writer.field("appId", product.appId);
    writer.field("name", product.name);
    writer.fieldUnlessDefault("releaseDate", product.releaseDate, std::string());
    writer.fieldUnlessDefault("image", product.image, std::string());
    writer.fieldUnlessDefault("code", product.code, std::string());
    // Emptiness is compared with true, so an empty list counts as the default.
    if (writer.shouldWrite(product.aliases.empty(), true)) {
        writer.list("aliases", product.aliases);
    }
    writer.fieldUnlessDefault("kind", product.kind, std::string(STEAM_KIND_MUSIC));
}

SteamIndex decodeSteamIndex(const Value& value)
{
    const ObjectReader r(value, "SteamIndex");
    SteamIndex index;
    index.checkedAt = r.required<std::int64_t>("checkedAt");
    index.products = r.requiredList("products", decodeSteamProduct);
    // The pass is a full product record and uses the same decoder as the list entries.
    index.pass = r.nullable("pass", decodeSteamProduct);
    index.season = r.optional<std::int32_t>("season", 0);
    index.announcement = r.optional<std::string>("announcement", "");
    return index;
}

void encodeSteamIndex(ObjectWriter& writer, const SteamIndex& index)
{
    writer.field("checkedAt", index.checkedAt);
    writer.list("products", index.products, encodeSteamProduct);
    writer.record("pass", index.pass, encodeSteamProduct);
    // This 0 and the empty text below must stay equal to the fallbacks in decodeSteamIndex, or an
    // omitted value would be read back as a different one.
    writer.fieldUnlessDefault("season", index.season, 0);
    writer.fieldUnlessDefault("announcement", index.announcement, std::string());
}

SteamCache decodeSteamCache(const Value& value)
{
    const ObjectReader r(value, "SteamCache");
    SteamCache cache;
    // A document without the key is taken to have the current schema, so the constant decides what
    // its absence means. Comparing the schema with an expected one is left to the caller.
    cache.schema = r.optional<std::int32_t>("schema", STEAM_CACHE_SCHEMA);
    cache.index = r.nullable("index", decodeSteamIndex);
    cache.metadataAt = r.optional<std::int64_t>("metadataAt", 0);
    cache.passState = r.optional<std::string>("passState", PASS_STATE_RECENT);
    // Two levels: text keys outside, and for each of them a map from app id to quote.
    cache.quotes = toMap(r.optionalMap("quotes", decodeAppQuotes));
    // The lambda fixes the value type at 64 bits, giving optionalMap a plain callable for each
    // value.
    cache.completed
        = toMap(r.optionalMap("completed", [](const Value& v) { return core::json::read<std::int64_t>(v); }));
    return cache;
}

void encodeSteamCache(ObjectWriter& writer, const SteamCache& cache)
{
    writer.fieldUnlessDefault("schema", cache.schema, STEAM_CACHE_SCHEMA);
    writer.record("index", cache.index, encodeSteamIndex);
    writer.fieldUnlessDefault("metadataAt", cache.metadataAt, std::int64_t { 0 });
    writer.fieldUnlessDefault("passState", cache.passState, std::string(PASS_STATE_RECENT));
    // An empty map counts as the default here and for completed below.
    if (writer.shouldWrite(cache.quotes.empty(), true)) {
        writer.map("quotes", cache.quotes, encodeAppQuotes);
    }
    if (writer.shouldWrite(cache.completed.empty(), true)) {
        // The values are plain integers, so no encoder is passed, unlike for the quotes above.
        writer.map("completed", cache.completed);
    }
}

std::string steamCacheJson(const SteamCache& cache)
{
    return core::json::encode(cache, encodeSteamCache);
}

SteamCache parseSteamCache(std::string_view json)
{
    return core::json::decode(json, decodeSteamCache);
}

} // namespace djmax
