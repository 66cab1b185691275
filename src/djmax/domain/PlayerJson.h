#pragma once

#include "djmax/domain/DjClass.h"
#include "djmax/domain/Identity.h"
#include "djmax/domain/Scores.h"
#include "djmax/domain/Tier.h"

#include "core/json/Forward.h"

namespace djmax {

// JSON codecs of the archive service's player records. An optional field reads as absent when
// its key is missing or null, and is left out when absent. Decoding throws
// core::json::JsonError for a missing required key or a value of the wrong type.

// The same records read straight from the parser (see core::json::Cursor); a document they do not
// take is decoded again from a tree, so the rules and failures above are the ones that hold.

[[nodiscard]] Identity readIdentity(core::json::Cursor& in);
[[nodiscard]] Record readRecord(core::json::Cursor& in);
[[nodiscard]] Scores readScores(core::json::Cursor& in);
[[nodiscard]] DjClass readDjClass(core::json::Cursor& in);
[[nodiscard]] TierName readTierName(core::json::Cursor& in);
[[nodiscard]] Tier readTier(core::json::Cursor& in);

[[nodiscard]] Identity decodeIdentity(const core::json::Value& value);
void encodeIdentity(core::json::ObjectWriter& writer, const Identity& identity);

[[nodiscard]] Record decodeRecord(const core::json::Value& value);
void encodeRecord(core::json::ObjectWriter& writer, const Record& record);

[[nodiscard]] Scores decodeScores(const core::json::Value& value);
void encodeScores(core::json::ObjectWriter& writer, const Scores& scores);

[[nodiscard]] DjClass decodeDjClass(const core::json::Value& value);
void encodeDjClass(core::json::ObjectWriter& writer, const DjClass& djClass);

[[nodiscard]] TierName decodeTierName(const core::json::Value& value);
void encodeTierName(core::json::ObjectWriter& writer, const TierName& tierName);

[[nodiscard]] Tier decodeTier(const core::json::Value& value);
void encodeTier(core::json::ObjectWriter& writer, const Tier& tier);

} // namespace djmax
