// Steam news: the single-pass markup stripping replaces exactly what the patterns it stands in for
// replace; the season signals fail only with the failures they name; and an item dated in the
// future takes no part. Runs expand to replies as large as the 2 MiB cap.
#include "FuzzTarget.h"
#include "Inputs.h"

#include "djmax/data/steam/NewsMarkup.h"
#include "djmax/data/steam/SteamSeasonSignals.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Regex.h"
#include "core/text/Utf8.h"

#include <optional>
#include <vector>

namespace {

using core::json::Value;

// 2 MiB, the largest Steam reply read.
constexpr std::size_t kReplyCap = 2'097'152;
// Beyond this the patterns' own scan of unclosed openers grows too slow to compare with.
constexpr std::size_t kCompared = 4096;
// 1 October 2025, 12:00 in Seoul.
constexpr std::int64_t kNow = 1'759'287'600'000;

const core::text::Regex& tagPattern()
{
    static const core::text::Regex pattern("<[^>]*>");
    return pattern;
}

const core::text::Regex& markupPattern()
{
    static const core::text::Regex pattern("\\[[^\\]]*\\]|<[^>]*>");
    return pattern;
}

void compareStripping(std::string_view text)
{
    const std::string blankedTags = djmax::blankHtmlTags(text);
    const std::string blankedMarkup = djmax::blankNewsMarkup(text);
    fuzz::expect(
        blankedTags.size() <= text.size() && blankedMarkup.size() <= text.size(), "blanking never lengthens a text");
    if (text.size() <= kCompared && core::text::isValidUtf8(text)) {
        fuzz::expect(blankedTags == tagPattern().replaceAll(text, " "), "tags blank as the pattern replaces them");
        fuzz::expect(
            blankedMarkup == markupPattern().replaceAll(text, " "), "markup blanks as the pattern replaces it");
    }
}

std::optional<djmax::SeasonSignals> signalsOf(const Value& items, std::int32_t season)
{
    try {
        return djmax::seasonSignals(items, season, kNow);
    } catch (const core::json::JsonError&) {
    } catch (const core::NumberFormatError&) {
    }
    return std::nullopt;
}

} // namespace

SCORVANE_FUZZ_TARGET(steam_news)
{
    const std::string text = fuzz::expandRuns(fuzz::asText(input), kReplyCap);
    compareStripping(text);
    std::optional<Value> reply;
    try {
        reply = core::json::parse(core::text::toValidUtf8(text));
    } catch (const core::json::JsonError&) {
        return;
    }
    const Value* items = &*reply;
    if (reply->isObject()) {
        const Value* news = reply->find("appnews");
        items = news != nullptr && news->isObject() ? news->find("newsitems") : nullptr;
    }
    if (items == nullptr || !items->isArray()) {
        return;
    }
    for (const Value& item : items->elements()) {
        if (const Value* contents = item.isObject() ? item.find("contents") : nullptr;
            contents != nullptr && contents->isString()) {
            compareStripping(djmax::boundedContents(contents->asString()));
        }
    }
    for (const std::int32_t season : { 8, 12 }) {
        const std::optional<djmax::SeasonSignals> signals = signalsOf(*items, season);
        if (!signals) {
            continue;
        }
        // The same items with a copy of each dated a day ahead tell the same.
        std::vector<Value> widened(items->elements().begin(), items->elements().end());
        for (const Value& item : items->elements()) {
            Value ahead = item;
            ahead.set("date", Value::number(kNow / 1000 + 86'400));
            widened.push_back(std::move(ahead));
        }
        const std::optional<djmax::SeasonSignals> again = signalsOf(Value::array(std::move(widened)), season);
        fuzz::expect(again == signals, "items dated in the future take no part");
    }
}
