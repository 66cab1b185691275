#include "osu/engine/AnalysisJson.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/DoubleBits.h"

#include <cmath>

namespace osu::engine {

namespace {

using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;
using core::json::ValueWriter;

// Reading: a missing key and a null both give the default.

template <core::json::Scalar T> T orDefault(const ObjectReader& r, std::string_view key, T fallback)
{
    const Value* value = r.nullableValue(key);
    return value ? core::json::inMember(key, [&] { return core::json::read<T>(*value); }) : std::move(fallback);
}

template <class F> auto listOf(const ObjectReader& r, std::string_view key, F&& decode)
{
    using List = decltype(core::json::readList(std::declval<const Value&>(), decode));
    const Value* value = r.nullableValue(key);
    return value ? core::json::inMember(key, [&] { return core::json::readList(*value, decode); }) : List {};
}

std::vector<std::string> texts(const ObjectReader& r, std::string_view key)
{
    return listOf(r, key, [](const Value& item) { return core::json::read<std::string>(item); });
}

// Writing: a default is left out, and so is a number that JSON cannot hold.

void number(ObjectWriter& w, std::string_view key, double value)
{
    if (std::isfinite(value) && !core::sameValue(value, 0.0)) {
        w.field(key, value);
    }
}

void number(ObjectWriter& w, std::string_view key, const std::optional<double>& value)
{
    if (value && std::isfinite(*value)) {
        w.field(key, *value);
    }
}

void text(ObjectWriter& w, std::string_view key, const std::string& value)
{
    w.fieldUnlessDefault(key, value, std::string());
}

void texts(ObjectWriter& w, std::string_view key, const std::vector<std::string>& values)
{
    if (!values.empty()) {
        w.list(key, values);
    }
}

template <class T, class F> void records(ObjectWriter& w, std::string_view key, const std::vector<T>& items, F&& encode)
{
    if (!items.empty()) {
        w.list(key, items, encode);
    }
}

BeatmapMeta decodeMeta(const Value& value)
{
    const ObjectReader r(value, "BeatmapMeta");
    return BeatmapMeta { orDefault<std::string>(r, "artist", {}), orDefault<std::string>(r, "artistUnicode", {}),
        orDefault<std::string>(r, "title", {}), orDefault<std::string>(r, "titleUnicode", {}),
        orDefault<std::string>(r, "version", {}), orDefault<std::string>(r, "creator", {}),
        r.nullable<std::int64_t>("beatmapId"), r.nullable<std::int64_t>("beatmapSetId"),
        orDefault<std::int32_t>(r, "keys", 0), r.nullable<double>("od"), r.nullable<double>("lnRatio") };
}

void encodeMeta(ObjectWriter& w, const BeatmapMeta& meta)
{
    text(w, "artist", meta.artist);
    text(w, "artistUnicode", meta.artistUnicode);
    text(w, "title", meta.title);
    text(w, "titleUnicode", meta.titleUnicode);
    text(w, "version", meta.version);
    text(w, "creator", meta.creator);
    w.field("beatmapId", meta.beatmapId);
    w.field("beatmapSetId", meta.beatmapSetId);
    w.fieldUnlessDefault("keys", meta.keys, 0);
    number(w, "od", meta.od);
    number(w, "lnRatio", meta.lnRatio);
}

ModeShare decodeModeShare(const Value& value)
{
    const ObjectReader r(value, "ModeShare");
    return ModeShare { r.required<std::string>("tag"), orDefault<double>(r, "pct", 0.0) };
}

void encodeModeShare(ObjectWriter& w, const ModeShare& share)
{
    w.field("tag", share.tag);
    number(w, "pct", share.pct);
}

PatternShare decodePatternShare(const Value& value)
{
    const ObjectReader r(value, "PatternShare");
    return PatternShare { r.required<std::string>("name"), orDefault<double>(r, "ratio", 0.0) };
}

void encodePatternShare(ObjectWriter& w, const PatternShare& share)
{
    w.field("name", share.name);
    number(w, "ratio", share.ratio);
}

PatternRow decodePatternRow(const Value& value)
{
    const ObjectReader r(value, "PatternRow");
    return PatternRow { r.required<std::string>("name"), orDefault<double>(r, "ratio", 0.0), r.nullable<double>("bpm"),
        listOf(r, "subtypes", decodePatternShare) };
}

void encodePatternRow(ObjectWriter& w, const PatternRow& row)
{
    w.field("name", row.name);
    number(w, "ratio", row.ratio);
    number(w, "bpm", row.bpm);
    records(w, "subtypes", row.subtypes, encodePatternShare);
}

SkillValue decodeSkillValue(const Value& value)
{
    const ObjectReader r(value, "SkillValue");
    return SkillValue { r.required<std::string>("name"), orDefault<double>(r, "value", 0.0) };
}

void encodeSkillValue(ObjectWriter& w, const SkillValue& skill)
{
    w.field("name", skill.name);
    number(w, "value", skill.value);
}

EtternaResult decodeEtterna(const Value& value)
{
    const ObjectReader r(value, "EtternaResult");
    return EtternaResult { orDefault<std::string>(r, "version", {}), r.nullable<std::string>("fallbackReason"),
        orDefault<bool>(r, "junk", false), r.nullable<double>("overall"), listOf(r, "skills", decodeSkillValue),
        r.nullable<std::string>("error"), orDefault<bool>(r, "unsupportedKeys", false) };
}

void encodeEtterna(ObjectWriter& w, const EtternaResult& etterna)
{
    text(w, "version", etterna.version);
    w.field("fallbackReason", etterna.fallbackReason);
    w.fieldUnlessDefault("junk", etterna.junk, false);
    number(w, "overall", etterna.overall);
    records(w, "skills", etterna.skills, encodeSkillValue);
    w.field("error", etterna.error);
    w.fieldUnlessDefault("unsupportedKeys", etterna.unsupportedKeys, false);
}

DifficultyGraph decodeGraph(const Value& value, AnalysisSource source)
{
    const ObjectReader r(value, "DifficultyGraph");
    const bool nullSamples = source == AnalysisSource::History;
    return DifficultyGraph { listOf(r, "values",
                                 [nullSamples](const Value& sample) {
                                     return nullSamples && sample.isNull() ? 0.0 : core::json::read<double>(sample);
                                 }),
        orDefault<double>(r, "min", 0.0), orDefault<double>(r, "max", 0.0), orDefault<double>(r, "durationMs", 0.0) };
}

void encodeGraph(ObjectWriter& w, const DifficultyGraph& graph)
{
    if (!graph.values.empty()) {
        w.member("values").list(graph.values, [](ValueWriter& out, double sample) {
            if (std::isfinite(sample)) {
                out.value(sample);
            } else {
                out.null();
            }
        });
    }
    number(w, "min", graph.min);
    number(w, "max", graph.max);
    number(w, "durationMs", graph.durationMs);
}

} // namespace

Analysis decodeAnalysis(const Value& value, AnalysisSource source)
{
    const ObjectReader r(value, "Analysis");
    Analysis analysis;
    analysis.engine = orDefault<std::string>(r, "engine", {});
    analysis.elapsedMs = orDefault<std::int64_t>(r, "elapsedMs", 0);
    if (const Value* meta = r.nullableValue("meta")) {
        analysis.meta = core::json::inMember("meta", [&] { return decodeMeta(*meta); });
    }
    analysis.selectedAlgorithm = orDefault<std::string>(r, "selectedAlgorithm", {});
    analysis.actualAlgorithm = orDefault<std::string>(r, "actualAlgorithm", {});
    analysis.star = r.nullable<double>("star");
    analysis.sixKConst = r.nullable<double>("sixKConst");
    analysis.diffLines = texts(r, "diffLines");
    analysis.level = orDefault<std::int32_t>(r, "level", 0);
    analysis.numericDifficulty = r.nullable<double>("numericDifficulty");
    analysis.numericHint = r.nullable<std::string>("numericHint");
    analysis.vibro = orDefault<bool>(r, "vibro", false);
    analysis.caption = orDefault<std::string>(r, "caption", {});
    analysis.modeTags = listOf(r, "modeTags", decodeModeShare);
    analysis.currentModeTag = r.nullable<std::string>("currentModeTag");
    analysis.svTag = orDefault<bool>(r, "svTag", false);
    analysis.category = r.nullable<std::string>("category");
    analysis.patterns = listOf(r, "patterns", decodePatternRow);
    analysis.etterna = r.nullable("etterna", decodeEtterna);
    analysis.interludeStar = r.nullable<double>("interludeStar");
    analysis.graph = r.nullable("graph", [source](const Value& graph) { return decodeGraph(graph, source); });
    analysis.errors = texts(r, "errors");
    analysis.warnings = texts(r, "warnings");
    return analysis;
}

void encodeAnalysis(ObjectWriter& w, const Analysis& analysis)
{
    text(w, "engine", analysis.engine);
    w.fieldUnlessDefault("elapsedMs", analysis.elapsedMs, std::int64_t { 0 });
    if (!(analysis.meta == BeatmapMeta {})) {
        w.record("meta", analysis.meta, encodeMeta);
    }
    text(w, "selectedAlgorithm", analysis.selectedAlgorithm);
    text(w, "actualAlgorithm", analysis.actualAlgorithm);
    number(w, "star", analysis.star);
    number(w, "sixKConst", analysis.sixKConst);
    texts(w, "diffLines", analysis.diffLines);
    w.fieldUnlessDefault("level", analysis.level, 0);
    number(w, "numericDifficulty", analysis.numericDifficulty);
    w.field("numericHint", analysis.numericHint);
    w.fieldUnlessDefault("vibro", analysis.vibro, false);
    text(w, "caption", analysis.caption);
    records(w, "modeTags", analysis.modeTags, encodeModeShare);
    w.field("currentModeTag", analysis.currentModeTag);
    w.fieldUnlessDefault("svTag", analysis.svTag, false);
    w.field("category", analysis.category);
    records(w, "patterns", analysis.patterns, encodePatternRow);
    w.record("etterna", analysis.etterna, encodeEtterna);
    number(w, "interludeStar", analysis.interludeStar);
    w.record("graph", analysis.graph, encodeGraph);
    texts(w, "errors", analysis.errors);
    texts(w, "warnings", analysis.warnings);
}

} // namespace osu::engine
