#pragma once

#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/Snapshot.h"

#include "core/json/Forward.h"

namespace djmax {

// JSON codecs of the stored forms: a snapshot and its history point, the payloads of the
// database rows and backup documents.

// Read straight from the parser; a payload they do not take is decoded again from a tree.
[[nodiscard]] Snapshot readSnapshot(core::json::Cursor& in);
[[nodiscard]] CurveSnapshot readCurveSnapshot(core::json::Cursor& in);

[[nodiscard]] Snapshot decodeSnapshot(const core::json::Value& value);
void encodeSnapshot(core::json::ObjectWriter& writer, const Snapshot& snapshot);

[[nodiscard]] CurveSnapshot decodeCurveSnapshot(const core::json::Value& value);
void encodeCurveSnapshot(core::json::ObjectWriter& writer, const CurveSnapshot& point);

} // namespace djmax
