// The events' drafts file ("qz-event-drafts") as an earlier run or version left it: the drafts
// read from it or refuse it as it is; a draft written reads back as written, every other entry
// keeps its value, the file stays within what it can read, and pruning and clearing touch only
// their user's and event's entries.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/NativePreferences.h"
#include "account/events/EventDrafts.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/Failure.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

using account::events::EventDrafts;

// Past the file's read limit, so that oversized files are reached.
constexpr std::size_t kFileCap = 600'000;
constexpr std::string_view kGoal = "alice:ev-9:goal:3";
constexpr std::string_view kPhotos = "alice:ev-9:round-1:photos";

using Entries = std::map<std::string, std::optional<std::string>>;

// Every entry's text (an object or array as a mark of its own); none when the file is refused as
// it is.
std::optional<Entries> entries(const EventDrafts& drafts)
{
    Entries all;
    try {
        for (const std::string& key : drafts.file().keys()) {
            try {
                all[key] = drafts.file().getString(key, std::nullopt);
            } catch (const core::InvalidArgument&) {
                all[key] = "\x01 not a primitive";
            }
        }
    } catch (const core::InvalidArgument&) {
        return std::nullopt;
    }
    return all;
}

// Runs `change`; false when it did not commit, or refused an entry that is an object or an array.
template <class Change> bool committed(Change change)
{
    try {
        return change();
    } catch (const core::InvalidArgument&) {
        return false;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(event_drafts)
{
    fuzz::useScratchDataHome();
    const EventDrafts drafts;
    std::error_code ignored;
    std::filesystem::remove(drafts.file().path() + ".too-large", ignored);
    core::AtomicDataFile(drafts.file().path()).write(core::bytesOf(fuzz::expandRuns(fuzz::asText(input), kFileCap)));

    const std::optional<Entries> before = entries(drafts);
    if (!before) {
        return;
    }
    try {
        (void)drafts.readGoal(std::string(kGoal));
        (void)drafts.readPhotos(std::string(kPhotos));
        (void)drafts.draftedPhotos("alice", "");
    } catch (const core::InvalidArgument&) {
        // An entry of the draft's that is an object or an array.
    }
    const account::events::GoalDraft goal { 6, "score", "9000", "99.5", "第一轮",
        "0f1e2d3c-0000-4000-8000-00000000abcd" };
    if (drafts.writeGoal(std::string(kGoal), goal, 1'700'000'000'000)) {
        fuzz::expect(drafts.readGoal(std::string(kGoal)) == goal, "a draft written reads back as written");
        const std::optional<Entries> after = entries(drafts);
        fuzz::expect(after.has_value(), "the file written reads");
        for (const auto& [key, value] : *before) {
            if (!key.starts_with(std::string(kGoal) + ":")) {
                fuzz::expect(after->contains(key) && after->at(key) == value, "every other entry keeps its value");
            }
        }
        fuzz::expect(std::filesystem::file_size(drafts.file().path())
                <= static_cast<std::uintmax_t>(account::NativePreferences::kMaxFileBytes),
            "the file stays within what it can read");
    }
    const account::events::PhotoDraft photos { "note", "chart", "/a.jpg\n/b.jpg", std::nullopt };
    if (drafts.writePhotos(std::string(kPhotos), photos, 1'700'000'000'001)) {
        fuzz::expect(drafts.readPhotos(std::string(kPhotos)).uris == photos.uris, "the photos read back");
    }
    if (committed([&] { return drafts.prune("alice"); })
        && committed([&] { return drafts.clearEvent("alice", "ev-9"); })) {
        const std::optional<Entries> after = entries(drafts);
        fuzz::expect(after.has_value(), "the pruned file reads");
        for (const auto& [key, value] : *before) {
            if (!key.starts_with("alice:")) {
                fuzz::expect(after->contains(key) && after->at(key) == value, "another user's entries stay");
            }
        }
        for (const auto& [key, value] : *after) {
            fuzz::expect(!key.starts_with("alice:ev-9:"), "the cleared event's entries are gone");
        }
    }
}
