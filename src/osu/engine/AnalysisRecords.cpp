// Equality and text forms of the analysis result's records: field by field, doubles by their
// bit patterns, so a record holding NaN equals itself.
#include "osu/engine/Analysis.h"

#include "core/record/DoubleBits.h"
#include "core/record/TextForm.h"

namespace osu::engine {

using core::sameValue;

// Ids compare as optionals, so a missing id differs from id 0. HistoryEntry::sameAnalysis rests on
// this comparison: a change in a single field, such as another creator text, makes two analyses
// distinct and lets both stand in the history.
bool BeatmapMeta::operator==(const BeatmapMeta& other) const
{
    return artist == other.artist && artistUnicode == other.artistUnicode && title == other.title
        && titleUnicode == other.titleUnicode && version == other.version && creator == other.creator
        && beatmapId == other.beatmapId && beatmapSetId == other.beatmapSetId && keys == other.keys
        && sameValue(od, other.od) && sameValue(lnRatio, other.lnRatio);
}

// Names the fields that operator== compares, in declaration order. A new member has to be added to
// both by hand; left out of the comparison, it would let differing records pass as equal.
std::string BeatmapMeta::toString() const
{
    return core::TextForm("BeatmapMeta")
        .field("artist", artist)
        .field("artistUnicode", artistUnicode)
        .field("title", title)
        .field("titleUnicode", titleUnicode)
        .field("version", version)
        .field("creator", creator)
        .field("beatmapId", beatmapId)
        .field("beatmapSetId", beatmapSetId)
        .field("keys", keys)
        .field("od", od)
        .field("lnRatio", lnRatio)
        .str();
}

// By bit pattern a pct of 0.0 and one of -0.0 are different, although the built-in == would call
// them equal.
bool ModeShare::operator==(const ModeShare& other) const
{
    return tag == other.tag && sameValue(pct, other.pct);
}

std::string ModeShare::toString() const
{
    return core::TextForm("ModeShare").field("tag", tag).field("pct", pct).str();
}

// There is no tolerance: a ratio of 0.3 and one computed as 0.1 + 0.2 differ in their last bit, so
// the shares are unequal.
bool PatternShare::operator==(const PatternShare& other) const
{
    return name == other.name && sameValue(ratio, other.ratio);
}

std::string PatternShare::toString() const
{
    return core::TextForm("PatternShare").field("name", name).field("ratio", ratio).str();
}

// The subtypes take part, so two rows with the same name, ratio and bpm are still unequal when
// their breakdown differs.
bool PatternRow::operator==(const PatternRow& other) const
{
    return name == other.name && sameValue(ratio, other.ratio) && sameValue(bpm, other.bpm)
        && sameValue(subtypes, other.subtypes);
}

std::string PatternRow::toString() const
{
    return core::TextForm("PatternRow")
        .field("name", name)
        .field("ratio", ratio)
        .field("bpm", bpm)
        .field("subtypes", subtypes)
        .str();
}

// The name is compared as exact text, so a different letter case makes another skill even at the
// same value.
bool SkillValue::operator==(const SkillValue& other) const
{
    return name == other.name && sameValue(value, other.value);
}

std::string SkillValue::toString() const
{
    return core::TextForm("SkillValue").field("name", name).field("value", value).str();
}

// The failure fields count as much as the values: two results without an overall value are unequal
// when their error or fallbackReason differs, or when only one has unsupportedKeys set.
bool EtternaResult::operator==(const EtternaResult& other) const
{
    return version == other.version && fallbackReason == other.fallbackReason && junk == other.junk
        && sameValue(overall, other.overall) && sameValue(skills, other.skills) && error == other.error
        && unsupportedKeys == other.unsupportedKeys;
}

std::string EtternaResult::toString() const
{
    return core::TextForm("EtternaResult")
        .field("version", version)
        .field("fallbackReason", fallbackReason)
        .field("junk", junk)
        .field("overall", overall)
        .field("skills", skills)
        .field("error", error)
        .field("unsupportedKeys", unsupportedKeys)
        .str();
}

// The samples need sameValue because the vector's own == compares doubles by value, and a curve
// with one NaN sample would then differ from itself. min and max are stored fields, compared as
// given and not derived from the samples.
bool DifficultyGraph::operator==(const DifficultyGraph& other) const
{
    return sameValue(values, other.values) && sameValue(min, other.min) && sameValue(max, other.max)
        && sameValue(durationMs, other.durationMs);
}

std::string DifficultyGraph::toString() const
{
    return core::TextForm("DifficultyGraph")
        .field("values", values)
        .field("min", min)
        .field("max", max)
        .field("durationMs", durationMs)
        .str();
}

// elapsedMs takes part, so two runs over the same chart with the same options are unequal as soon
// as their times differ. That makes this comparison unfit for finding repeats, which is why the
// history uses HistoryEntry::sameAnalysis. The chain stops at the first difference, and the nested
// patterns, Etterna values and graph come late in it.
bool Analysis::operator==(const Analysis& other) const
{
    return engine == other.engine && elapsedMs == other.elapsedMs && meta == other.meta
        && selectedAlgorithm == other.selectedAlgorithm && actualAlgorithm == other.actualAlgorithm
        && sameValue(star, other.star) && sameValue(sixKConst, other.sixKConst) && diffLines == other.diffLines
        && level == other.level && sameValue(numericDifficulty, other.numericDifficulty)
        && numericHint == other.numericHint && vibro == other.vibro && caption == other.caption
        && sameValue(modeTags, other.modeTags) && currentModeTag == other.currentModeTag && svTag == other.svTag
        && category == other.category && sameValue(patterns, other.patterns) && sameValue(etterna, other.etterna)
        && sameValue(interludeStar, other.interludeStar) && sameValue(graph, other.graph) && errors == other.errors
        && warnings == other.warnings;
}

// Includes the nested records and the graph with its samples, so the text grows with the curve;
// HistoryEntry::toString carries it whole as its result.
std::string Analysis::toString() const
{
    return core::TextForm("Analysis")
        .field("engine", engine)
        .field("elapsedMs", elapsedMs)
        .field("meta", meta)
        .field("selectedAlgorithm", selectedAlgorithm)
        .field("actualAlgorithm", actualAlgorithm)
        .field("star", star)
        .field("sixKConst", sixKConst)
        .field("diffLines", diffLines)
        .field("level", level)
        .field("numericDifficulty", numericDifficulty)
        .field("numericHint", numericHint)
        .field("vibro", vibro)
        .field("caption", caption)
        .field("modeTags", modeTags)
        .field("currentModeTag", currentModeTag)
        .field("svTag", svTag)
        .field("category", category)
        .field("patterns", patterns)
        .field("etterna", etterna)
        .field("interludeStar", interludeStar)
        .field("graph", graph)
        .field("errors", errors)
        .field("warnings", warnings)
        .str();
}

} // namespace osu::engine
