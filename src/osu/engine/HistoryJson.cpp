#include "osu/engine/HistoryJson.h"

#include "osu/engine/AnalysisJson.h"

#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/text/Whitespace.h"

#include <span>

namespace osu::engine {

namespace {

HistoryEntry decodeEntry(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "HistoryEntry");
    return HistoryEntry { r.required<std::int64_t>("savedAt"), r.required<std::string>("source"),
        r.required("options", decodeAnalysisOptions), r.required("result", [](const core::json::Value& result) {
            return decodeAnalysis(result, AnalysisSource::History);
        }) };
}

void encodeEntry(core::json::ObjectWriter& w, const HistoryEntry& entry)
{
    w.field("savedAt", entry.savedAt);
    w.field("source", entry.source);
    w.record("options", entry.options, encodeAnalysisOptions);
    w.record("result", entry.result, encodeAnalysis);
}

} // namespace

HistoryLoad decodeHistory(std::string_view text)
{
    HistoryLoad load;
    if (core::text::isBlank(text)) {
        return load;
    }
    core::json::Value document;
    try {
        document = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        load.complete = false;
        return load;
    }
    const core::json::Value* entries = document.isObject() ? document.find("entries") : nullptr;
    if (!document.isObject() || (entries != nullptr && !entries->isNull() && !entries->isArray())) {
        load.complete = false;
        return load;
    }
    if (entries == nullptr || entries->isNull()) {
        return load;
    }
    for (const core::json::Value& item : entries->elements()) {
        if (load.entries.size() == kHistoryLimit) {
            break;
        }
        try {
            load.entries.push_back(decodeEntry(item));
        } catch (const core::json::JsonError&) {
            load.complete = false;
        }
    }
    return load;
}

std::string encodeHistory(const std::vector<HistoryEntry>& entries)
{
    const std::span<const HistoryEntry> kept(entries.data(), std::min(entries.size(), kHistoryLimit));
    return core::json::encode(kept, [](core::json::ObjectWriter& w, std::span<const HistoryEntry> list) {
        if (!list.empty()) {
            w.list("entries", list, encodeEntry);
        }
    });
}

} // namespace osu::engine
