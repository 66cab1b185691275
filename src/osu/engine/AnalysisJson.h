#pragma once

#include "osu/engine/Analysis.h"

namespace core::json {
class ObjectWriter;
class Value;
} // namespace core::json

namespace osu::engine {

/// Where an analysis document comes from. The page speaks plain JSON; the history writes a
/// sample that is not a finite number as null, which only it reads back (as 0).
enum class AnalysisSource { Page, History };

// The JSON form of an analysis, one object per record, keys in field order. Unknown keys are
// ignored; every key is optional except "tag" of a mode share and "name" of a pattern, pattern
// subtype and skill; a null counts as absent (the default applies) except inside a list.
// Values are read strictly otherwise: a failure is a JsonError and nothing of the document is
// kept. Writing leaves out every key that holds its default, so a default analysis is "{}";
// a number that is not finite is written as absent.

/// The analysis in `value`; throws JsonError.
[[nodiscard]] Analysis decodeAnalysis(const core::json::Value& value, AnalysisSource source = AnalysisSource::Page);
void encodeAnalysis(core::json::ObjectWriter& writer, const Analysis& analysis);

} // namespace osu::engine
