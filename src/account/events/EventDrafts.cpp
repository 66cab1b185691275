/*
 * Stores the forms' values in one preference file under flat keys, each a group prefix plus a last
 * part such as ":note". Callers build the prefix with goalPrefix() or photoPrefix() and hand the
 * same one to the read, write and clear calls. A write also stamps the group's ":at" key, by which
 * prune() ranks a user's groups. clearEvent(), prune() and draftedPhotos() find keys by matching
 * their text, so the order and spelling of the parts are a stored format.
 */
#include "account/events/EventDrafts.h"

#include "account/events/EventJson.h"

#include <algorithm>
#include <map>
#include <vector>

namespace account::events {

namespace {

constexpr std::string_view AT_SUFFIX = ":at";

/// The group of a draft key: the key without its last ":" part.
std::string_view groupOf(std::string_view key)
{
    // "7:e1:goal:3:target" gives "7:e1:goal:3", and "7:e1:r2:photos:uris" gives "7:e1:r2:photos".
    // A key without a colon is its own group.
    const std::size_t colon = key.rfind(':');
    return colon == std::string_view::npos ? key : key.substr(0, colon);
}

} // namespace

EventDrafts::EventDrafts()
    : file_(NativePreferences::open(FILE_NAME))
{
}

std::string EventDrafts::goalPrefix(
    std::string_view user, std::string_view event, const core::json::Value* tracksObject)
{
    std::string prefix = std::string(user) + ":" + std::string(event) + ":goal:";
    // Only a null pointer takes the "legacy" branch; an object without a readable version adds "".
    // A new version makes a new prefix, so values drafted for the older tracks are no longer read.
    prefix += tracksObject != nullptr ? jsonText(tracksObject, "version") : std::string("legacy");
    return prefix;
}

std::string EventDrafts::photoPrefix(std::string_view user, std::string_view event, std::string_view round)
{
    return std::string(user) + ":" + std::string(event) + ":" + std::string(round) + ":photos";
}

PhotoDraft EventDrafts::readPhotos(const std::string& prefix) const
{
    return NativePreferences::locked([&] {
        PhotoDraft draft;
        draft.note = file_.getString(prefix + ":note", std::string()).value_or(std::string());
        draft.chart = file_.getString(prefix + ":chart", std::string()).value_or(std::string());
        draft.uris = file_.getString(prefix + ":uris", std::string()).value_or(std::string());
        draft.uploadId = file_.getString(prefix + ":id", std::nullopt);
        return draft;
    });
}

bool EventDrafts::writePhotos(const std::string& prefix, const PhotoDraft& draft, std::int64_t nowMillis) const
{
    NativePreferences::Editor editor = file_.edit();
    editor.putString(prefix + ":note", draft.note);
    editor.putString(prefix + ":chart", draft.chart);
    editor.putString(prefix + ":uris", draft.uris);
    // An absent id is stored as "", so readPhotos() gives it back as an empty string; none there
    // means that the key does not exist.
    editor.putString(prefix + ":id", draft.uploadId.value_or(std::string()));
    editor.putLong(prefix + std::string(AT_SUFFIX), nowMillis);
    return editor.commit();
}

bool EventDrafts::clearPhotos(const std::string& prefix) const
{
    NativePreferences::Editor editor = file_.edit();
    // The time goes too: a leftover ":at" would still form a group in prune() and take one of the
    // kept places.
    for (const char* suffix : { ":id", ":uris", ":note", ":chart", ":at" }) {
        editor.remove(prefix + suffix);
    }
    return editor.commit();
}

std::vector<std::string> EventDrafts::draftedPhotos(std::string_view user, std::string_view except) const
{
    const std::string start = std::string(user) + ":";
    const std::string skip = except.empty() ? std::string() : std::string(except) + ":uris";
    std::vector<std::string> paths;
    NativePreferences::locked([&] {
        for (const std::string& key : file_.keys()) {
            // The colon that ends `start` keeps user "1" from matching the keys of user "12". An
            // empty `skip` equals no key that passed the two tests before it.
            if (!key.starts_with(start) || !key.ends_with(":photos:uris") || key == skip) {
                continue;
            }
            const std::string stored = file_.getString(key, std::string()).value_or(std::string());
            std::size_t begin = 0;
            while (begin <= stored.size()) {
                // CR and LF each end a piece and empty pieces are dropped, so "a\r\nb" gives "a"
                // and "b". Without a further break the size stands in for npos: the last path is
                // still taken, then `begin` passes the size and the loop ends.
                const std::size_t end = std::min(stored.find_first_of("\r\n", begin), stored.size());
                if (end > begin) {
                    paths.push_back(stored.substr(begin, end - begin));
                }
                begin = end + 1;
            }
        }
        return true;
    });
    return paths;
}

GoalDraft EventDrafts::readGoal(const std::string& prefix) const
{
    GoalDraft draft;
    // The smallest 64-bit value marks a missing key, so a stored 0 still reads as a button.
    const std::int64_t missing = std::numeric_limits<std::int64_t>::min();
    if (const std::int64_t button = file_.getLong(prefix + ":button", missing); button != missing) {
        draft.button = button;
    }
    draft.route = file_.getString(prefix + ":route", std::nullopt);
    draft.target = file_.getString(prefix + ":target", std::string()).value_or(std::string());
    draft.accuracy = file_.getString(prefix + ":accuracy", std::string()).value_or(std::string());
    draft.notes = file_.getString(prefix + ":notes", std::string()).value_or(std::string());
    draft.requestId = file_.getString(prefix + ":id", std::nullopt);
    return draft;
}

bool EventDrafts::writeGoal(const std::string& prefix, const GoalDraft& draft, std::int64_t nowMillis) const
{
    NativePreferences::Editor editor = file_.edit();
    // A draft without a button is stored with 4 and reads back as 4, not as none.
    editor.putLong(prefix + ":button", draft.button.value_or(4));
    editor.putString(prefix + ":route", draft.route.value_or(std::string()));
    editor.putString(prefix + ":target", draft.target);
    editor.putString(prefix + ":accuracy", draft.accuracy);
    editor.putString(prefix + ":notes", draft.notes);
    editor.putString(prefix + ":id", draft.requestId.value_or(std::string()));
    editor.putLong(prefix + std::string(AT_SUFFIX), nowMillis);
    return editor.commit();
}

bool EventDrafts::clearEvent(std::string_view user, std::string_view event) const
{
    const std::string start = std::string(user) + ":" + std::string(event) + ":";
    return NativePreferences::locked([&] {
        NativePreferences::Editor editor = file_.edit();
        bool any = false;
        for (const std::string& key : file_.keys()) {
            if (key.starts_with(start)) {
                editor.remove(key);
                any = true;
            }
        }
        // With no key to remove, nothing is committed and the answer is true.
        return !any || editor.commit();
    });
}

bool EventDrafts::prune(std::string_view user) const
{
    const std::string start = std::string(user) + ":";
    return NativePreferences::locked([&] {
        std::map<std::string, std::vector<std::string>> groups;
        for (const std::string& key : file_.keys()) {
            if (key.starts_with(start)) {
                groups[std::string(groupOf(key))].push_back(key);
            }
        }
        if (groups.size() <= KEPT_GROUPS) {
            return true;
        }
        std::vector<std::pair<std::int64_t, std::string>> byTime;
        for (const auto& [group, keys] : groups) {
            // A group without a time reads as 0 and so sorts behind the groups with a real time,
            // among the first to go.
            byTime.emplace_back(file_.getLong(group + std::string(AT_SUFFIX), 0), group);
        }
        // Newest first; equal times keep the groups in name order.
        std::stable_sort(byTime.begin(), byTime.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        NativePreferences::Editor editor = file_.edit();
        // With 23 groups, indexes 20 to 22 are removed, each with all its keys, ":at" included.
        for (std::size_t index = KEPT_GROUPS; index < byTime.size(); ++index) {
            for (const std::string& key : groups[byTime[index].second]) {
                editor.remove(key);
            }
        }
        return editor.commit();
    });
}

} // namespace account::events
