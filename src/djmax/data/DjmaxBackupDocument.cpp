/*
 * Builds, checks, compares and codes backup documents whose payload is kept as a JSON tree. The
 * two factories turn a domain record into such a tree, and checkedPayload() goes the other way: it
 * tests the common fields, decodes the payload by kind, then tests the decoded record against the
 * document's own player, key mode and query time. Equality and hashing work on the tree without
 * decoding it, so they also work on a document that would fail the check. Decoding a document from
 * JSON does not run the check; callers do that through checked() or checkedPayload().
 */
#include "djmax/data/DjmaxBackupDocument.h"

#include "djmax/data/DataTexts.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/SnapshotJson.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

#include <cmath>

namespace djmax {

namespace {

using core::json::Kind;
using core::json::Value;

// Recursive equality of two trees. Numbers compare by their literal, so 1 and 1.0 are different
// here, and a backup that spells a number another way is a different document.
bool sameTree(const Value& a, const Value& b)
{
    if (a.kind() != b.kind()) {
        return false;
    }
    switch (a.kind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return a.asBool() == b.asBool();
    case Kind::Number:
        return a.literal() == b.literal();
    case Kind::String:
        return a.asString() == b.asString();
    case Kind::Array:
        // The four-iterator form of std::equal also compares lengths, so [1] and [1, 2] differ
        // rather than reading past the shorter array.
        return std::equal(a.elements().begin(), a.elements().end(), b.elements().begin(), b.elements().end(), sameTree);
    case Kind::Object:
        // The loop below visits only a's members; without this size test {"x":1} would equal
        // {"x":1,"y":2}.
        if (a.members().size() != b.members().size()) {
            return false;
        }
        for (const core::json::Member& member : a.members()) {
            const Value* other = b.find(member.key);
            if (other == nullptr || !sameTree(member.value, *other)) {
                return false;
            }
        }
        return true;
    }
    return false;
}

// Consistent with sameTree: objects hash their members in any order.
std::int32_t treeHash(const Value& value)
{
    switch (value.kind()) {
    case Kind::Null:
        return 0;
    case Kind::Bool:
        return core::HashCode::hashOf(value.asBool());
    case Kind::Number:
        return core::HashCode::hashOf(value.literal());
    case Kind::String:
        return core::HashCode().add(value.asString()).add(1).value();
    case Kind::Array: {
        core::HashCode hash;
        for (const Value& element : value.elements()) {
            hash.add(treeHash(element));
        }
        return hash.value();
    }
    case Kind::Object: {
        std::uint32_t hash = 0;
        for (const core::json::Member& member : value.members()) {
            // Addition gives the same sum in any member order, and the XOR ties each key to its
            // own value. The sum is unsigned so that overflow wraps around instead of being
            // undefined.
            hash += static_cast<std::uint32_t>(core::HashCode::hashOf(member.key.view()) ^ treeHash(member.value));
        }
        return static_cast<std::int32_t>(hash);
    }
    }
    return 0;
}

// Rejects NaN and both infinities as well as negative numbers; zero passes.
bool isFiniteAtLeastZero(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// The record repeats the owner, key mode and time that the document carries outside the payload;
// both copies must agree, since merging files the record under the payload's own values.
void checkPoint(const DjmaxBackupDocument& document, const CurveSnapshot& point)
{
    core::require(
        point.userNo == document.player && point.button == document.button && point.queriedAt == document.queriedAt);
    core::require(!point.conversion || isFiniteAtLeastZero(*point.conversion));
    core::require(point.accuracies.size() <= kMaxBackupAccuracies);
    // Both ends of the accuracy range are allowed: 0.0 and 100.0 pass, 100.01 fails. An empty list
    // of accuracies passes too.
    for (const auto& [key, accuracy] : point.accuracies) {
        core::require(isAccuracyKey(key) && isFiniteAtLeastZero(accuracy) && accuracy <= 100.0);
    }
}

// Runs the scores through Scores::checked only for its failure and drops the result. The class and
// tier parts may be absent, but when present they must be marked successful and belong to the
// document's player.
void checkSnapshot(const DjmaxBackupDocument& document, const Snapshot& snapshot)
{
    core::require(snapshot.queriedAt == document.queriedAt && snapshot.scores.userNo == document.player
        && snapshot.scores.button == document.button);
    (void)Scores::checked(snapshot.scores);
    if (const std::optional<DjClass>& djClass = snapshot.djClass) {
        core::require(djClass->success && djClass->userNo == document.player && isFiniteAtLeastZero(djClass->djPowerSum)
            && isFiniteAtLeastZero(djClass->djPowerConversion));
    }
    if (const std::optional<Tier>& tier = snapshot.tier) {
        core::require(tier->success && tier->userNo == document.player && isFiniteAtLeastZero(tier->tierPoint));
    }
}

} // namespace

// Splits at the first colon and tests both halves by hand. "12:SC" passes; ":NM" has no digits,
// "12" has no colon, and "1:2:NM" leaves "2:NM" as the pattern, so all three fail.
bool isAccuracyKey(std::string_view key) noexcept
{
    const std::size_t colon = key.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return false;
    }
    for (const char c : key.substr(0, colon)) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const std::string_view pattern = key.substr(colon + 1);
    return pattern == "NM" || pattern == "HD" || pattern == "MX" || pattern == "SC";
}

// Encodes the point to text and parses it back, which yields the tree form that the payload needs;
// the header fields are copied from the same point, so the two agree.
DjmaxBackupDocument DjmaxBackupDocument::fromHistory(const CurveSnapshot& point)
{
    return { .schema = 1,
        .player = point.userNo,
        .kind = "history",
        .button = point.button,
        .queriedAt = point.queriedAt,
        .payload = core::json::parse(core::json::encode(point, encodeCurveSnapshot)) };
}

DjmaxBackupDocument DjmaxBackupDocument::fromSnapshot(const Snapshot& snapshot)
{
    return { .schema = 1,
        .player = snapshot.scores.userNo,
        .kind = "snapshot",
        .button = snapshot.scores.button,
        .queriedAt = snapshot.queriedAt,
        .payload = core::json::parse(core::json::encode(snapshot, encodeSnapshot)) };
}

const DjmaxBackupDocument& DjmaxBackupDocument::checked() const
{
    (void)checkedPayload();
    return *this;
}

std::variant<CurveSnapshot, Snapshot> DjmaxBackupDocument::checkedPayload() const
{
    // The common fields come first, so a document with both a bad player and an unknown kind
    // reports the failed requirement, not the kind.
    core::require(schema == 1 && player >= 1 && isKeyMode(button) && queriedAt >= 1);
    if (kind == "history") {
        CurveSnapshot point = history();
        checkPoint(*this, point);
        return point;
    }
    if (kind == "snapshot") {
        Snapshot decoded = snapshot();
        checkSnapshot(*this, decoded);
        return decoded;
    }
    throw core::InvalidState(std::string(texts::kBackupKindInvalid));
}

CurveSnapshot DjmaxBackupDocument::history() const
{
    return decodeCurveSnapshot(payload);
}

Snapshot DjmaxBackupDocument::snapshot() const
{
    return decodeSnapshot(payload);
}

bool DjmaxBackupDocument::operator==(const DjmaxBackupDocument& other) const
{
    return schema == other.schema && player == other.player && kind == other.kind && button == other.button
        && queriedAt == other.queriedAt && sameTree(payload, other.payload);
}

// Covers the same fields as operator==, with treeHash standing in for sameTree, so equal documents
// hash equally.
std::int32_t DjmaxBackupDocument::hashCode() const
{
    return core::HashCode().add(schema).add(player).add(kind).add(button).add(queriedAt).add(treeHash(payload)).value();
}

std::string DjmaxBackupDocument::toString() const
{
    return core::TextForm("DjmaxBackupDocument")
        .field("schema", schema)
        .field("player", player)
        .field("kind", kind)
        .field("button", button)
        .field("queriedAt", queriedAt)
        .field("payload", payload.toText())
        .str();
}

DjmaxBackupDocument decodeDjmaxBackupDocument(const Value& value)
{
    const core::json::ObjectReader r(value, "DjmaxBackupDocument");
    // An absent schema reads as 1, which matches the encoder leaving it out at that value. Other
    // values are read as they are and fail only in checkedPayload().
    return { .schema = r.optional<std::int32_t>("schema", 1),
        .player = r.required<std::int64_t>("player"),
        .kind = r.required<std::string>("kind"),
        .button = r.required<std::int32_t>("button"),
        .queriedAt = r.required<std::int64_t>("queriedAt"),
        .payload = r.required("payload", [](const Value& payload) {
            (void)payload.members();
            return payload;
        }) };
}

void encodeDjmaxBackupDocument(core::json::ObjectWriter& writer, const DjmaxBackupDocument& document)
{
    writer.fieldUnlessDefault("schema", document.schema, 1);
    writer.field("player", document.player);
    writer.field("kind", document.kind);
    writer.field("button", document.button);
    writer.field("queriedAt", document.queriedAt);
    writer.field("payload", document.payload);
}

} // namespace djmax
