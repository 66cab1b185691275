// Backup documents and their merge: a document (or an array of them) that decodes writes back as
// text that decodes to the same document; checking fails only with the failures it names; and
// merging valid documents into what they produced is a fixed point without conflicts.
#include "FuzzTarget.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "djmax/data/DjmaxBackupDocument.h"
#include "djmax/data/DjmaxBackupMerge.h"

#include <optional>
#include <tuple>
#include <vector>

namespace {

using djmax::DjmaxBackupDocument;

// Gives the document, or nullopt when the tree is refused with a JsonError. The round trip is
// compared as documents rather than as text, so the input's spacing plays no part.
std::optional<DjmaxBackupDocument> decoded(const core::json::Value& tree)
{
    try {
        DjmaxBackupDocument document = djmax::decodeDjmaxBackupDocument(tree);
        const std::string written = core::json::encode(document, djmax::encodeDjmaxBackupDocument);
        fuzz::expect(core::json::decode(written, djmax::decodeDjmaxBackupDocument) == document,
            "a backup document reads back from its text");
        return document;
    } catch (const core::json::JsonError&) {
        return std::nullopt;
    }
}

// Validity is judged only by whether checkedPayload throws; its result is dropped.
bool isValid(const DjmaxBackupDocument& document)
{
    try {
        (void)document.checkedPayload();
        return true;
    } catch (const core::InvalidArgument&) {
        // JsonError is one, and so is the scores' conflict.
    } catch (const core::InvalidState&) {
    }
    return false;
}

void checkMerge(const std::vector<DjmaxBackupDocument>& documents)
{
    if (documents.empty()) {
        return;
    }
    // The first document's player stands for the whole list; documents of other players are not
    // filtered out here.
    const std::int64_t player = documents.front().player;
    djmax::DjmaxBackupMerge merged;
    try {
        merged = djmax::mergeDjmaxBackup(player, {}, {}, documents);
    } catch (const core::InvalidArgument&) {
        return;
    }
    // Comparing neighbours settles the whole list, since strict order carries over. Two points
    // with the same queriedAt pass only when button rises, and an exact repeat fails. Starting at
    // 1 leaves nothing to compare in a list of none or one.
    for (std::size_t i = 1; i < merged.histories.size(); ++i) {
        const auto& before = merged.histories[i - 1];
        const auto& after = merged.histories[i];
        fuzz::expect(std::tie(before.queriedAt, before.button) < std::tie(after.queriedAt, after.button),
            "history points are ordered and unique by time and key mode");
    }
    // No order is assumed among snapshots, so each pair is compared once: three of them give 0-1,
    // 0-2 and 1-2.
    for (std::size_t i = 0; i < merged.snapshots.size(); ++i) {
        for (std::size_t j = i + 1; j < merged.snapshots.size(); ++j) {
            fuzz::expect(
                merged.snapshots[i].scores.button != merged.snapshots[j].scores.button, "one snapshot per key mode");
        }
    }
    // This second merge stands outside the try: a refusal here is not excused as the first one is,
    // and leaves the target as an uncaught exception.
    const djmax::DjmaxBackupMerge again
        = djmax::mergeDjmaxBackup(player, merged.histories, merged.snapshots, documents);
    fuzz::expect(again == merged, "merging the documents into what they gave changes nothing");
}

} // namespace

SCORVANE_FUZZ_TARGET(backup)
{
    std::optional<core::json::Value> tree;
    try {
        tree = core::json::parse(fuzz::asText(input));
    } catch (const core::json::JsonError&) {
        return;
    }
    std::vector<DjmaxBackupDocument> valid;
    const auto take = [&](const core::json::Value& element) {
        // A refused element is skipped alone, so an array of three with one bad document still
        // merges the other two.
        if (const auto document = decoded(element); document && isValid(*document)) {
            valid.push_back(*document);
        }
    };
    if (tree->isArray()) {
        for (const core::json::Value& element : tree->elements()) {
            take(element);
        }
    } else {
        take(*tree);
    }
    checkMerge(valid);
}
