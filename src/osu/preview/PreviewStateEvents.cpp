// The page's events as PreviewState applies them.

#include "osu/preview/PreviewState.h"

#include "osu/preview/PreviewMembers.h"
#include "osu/preview/PreviewTexts.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"

#include <algorithm>
#include <limits>

namespace osu::preview {

namespace {

/// A finite double as a float that stays finite.
float finiteFloat(double value)
{
    // Converting a double beyond the float range is undefined, so 1e300 is first cut to the
    // largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

PreviewDifficulty difficultyOf(const core::json::Value& element)
{
    PreviewDifficulty difficulty;
    // A missing index or mode becomes 0 and a missing label empty, but a missing beatmapId stays
    // unset, so it cannot match a target in receiveLoaded().
    difficulty.index = low32(memberLong(element, "index").value_or(0));
    difficulty.label = memberString(element, "label").value_or(std::string());
    difficulty.mode = low32(memberLong(element, "mode").value_or(0));
    difficulty.beatmapId = memberLong(element, "beatmapId");
    return difficulty;
}

} // namespace

// Text that is no JSON object or has no type is dropped without touching the state, and so is an
// unknown type.
void PreviewState::receive(const std::string& text)
{
    core::json::Value event;
    try {
        event = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return;
    }
    if (!event.isObject()) {
        return;
    }
    // With scene 5 current, an event marked 4 comes from an earlier scene and is ignored; an event
    // without a scene is let through.
    if (const std::optional<std::int64_t> scene = memberLong(event, "scene");
        scene && low32(*scene) != scene_.value()) {
        return;
    }
    const std::optional<std::string> type = memberString(event, "type");
    if (!type) {
        return;
    }
    if (*type == "loaded") {
        receiveLoaded(event);
    } else if (*type == "time") {
        // Held between 0 and the duration of the last "loaded": 130.5 in a preview of 120 becomes
        // 120.
        time_.set(std::clamp(finiteFloat(memberDouble(event, "time").value_or(0.0)), 0.0F, duration_.value()));
        playing_.set(memberBoolean(event, "playing").value_or(false));
    } else if (*type == "playback") {
        receivePlayback(event);
    } else if (*type == "notice") {
        // Kept as well as shown, so that the next "loaded" repeats it instead of clearing it.
        pendingMessage_ = memberString(event, "message");
        message_.set(pendingMessage_);
    } else if (*type == "error") {
        receiveError(event, std::string(texts::kPreviewFailed));
    } else if (*type == "skin-error") {
        receiveError(event, std::string(texts::kSkinLoadFailed));
        // Only a skin on trial is rolled back; previousSkin_ may be empty, which returns to no
        // skin at all.
        if (skinPending_) {
            const std::optional<PreviewDocument> failed = skin_.value();
            skin_.set(previousSkin_);
            skinPending_ = false;
            previousSkin_.reset();
            // Has to follow the restore: while the failed skin is still in skin_, discardSkin()
            // takes it for the one in use and keeps it.
            discardSkin(failed);
            // Waits for the "loaded" of the restarted page; until then the error's own text stays.
            pendingMessage_ = std::string(texts::kSkinRestored);
            nextScene();
            reloadCount_.set(reloadCount_.value() + 1);
        }
    }
}

void PreviewState::receiveLoaded(const core::json::Value& event)
{
    loaded_.set(true);
    failed_.set(false);
    // The new skin holds: the copy it replaced is of no more use.
    const std::optional<PreviewDocument> replaced = skinPending_ ? previousSkin_ : std::nullopt;
    // Reset before discardSkin(), which would otherwise still see the old copy as the fallback and
    // spare it.
    skinPending_ = false;
    previousSkin_.reset();
    discardSkin(replaced);
    // A notice of the page comes first, then what the load itself says (music that cannot be
    // decoded), then where a fresh set came from.
    std::optional<std::string> said = memberString(event, "message");
    // With none of the three present this clears the line.
    message_.set(pendingMessage_ ? pendingMessage_ : said ? said : downloadNotice_);
    pendingMessage_.reset();
    downloadNotice_.reset();
    // At least 1, which also keeps the upper bound of the clamp in receive() above its lower bound
    // of 0.
    duration_.set(std::max(1.0F, finiteFloat(memberDouble(event, "duration").value_or(1.0))));
    std::vector<PreviewDifficulty> list;
    for (const core::json::Value& element : memberArray(event, "difficulties").elements()) {
        if (element.isObject()) {
            list.push_back(difficultyOf(element));
        }
    }
    if (const std::optional<std::int64_t> chosen = memberLong(event, "selected")) {
        selected_.set(low32(*chosen));
    }
    const std::optional<std::int64_t> target = beatmapId_.value();
    // Worked out before the list is moved into difficulties_. Without a target nothing can be
    // missing.
    const bool missing = target
        && std::none_of(list.begin(), list.end(), [&](const PreviewDifficulty& d) { return d.beatmapId == target; });
    difficulties_.set(std::move(list));
    if (missing) {
        // Set after the load's own message, so this warning replaces it.
        message_.set(std::string(texts::kNoTargetDifficulty));
    }
}

// Decides whether the answer belongs to the latest rate request. With request 3 current, an answer
// numbered 3 counts and one numbered 2 does not; one with 0 or no number counts only before the
// page has loaded.
void PreviewState::receivePlayback(const core::json::Value& event)
{
    const std::optional<std::int64_t> answered = memberLong(event, "request");
    const std::int64_t current = rateRequest_;
    bool counts = false;
    if (answered && *answered == current) {
        counts = true;
    } else if (answered && *answered != 0) {
        counts = false;
    } else if (!answered && current == 0) {
        // No rate change has been requested yet, so an answer without a number cannot be a late
        // one.
        counts = true;
    } else {
        // An answer without its request (or with 0) after a rate change only settles a page that
        // has not loaded yet.
        counts = !loaded_.value();
    }
    if (!counts) {
        return;
    }
    // Stops the timer of changeRate(), which would otherwise withdraw a request that has been
    // answered.
    cancelRateWait();
    // An answer without a rate confirms the current one. The limits 0.1 and 2.0 match the 10 to
    // 200 hundredths of changeRate().
    const float confirmed = memberDouble(event, "rate") ? finiteFloat(*memberDouble(event, "rate")) : rate_.value();
    rate_.set(std::clamp(confirmed, 0.1F, 2.0F));
    if (const std::optional<bool> pitch = memberBoolean(event, "pitch")) {
        adjustPitch_.set(*pitch);
    }
    // Preferences are saved here, after the page's answer, so a rate merely asked for is not
    // stored.
    savedPitch_ = adjustPitch_.value();
    savePreferences();
    // An answer without a message clears the error of an earlier attempt.
    rateError_.set(memberString(event, "message"));
}

void PreviewState::receiveError(const core::json::Value& event, const std::string& fallback)
{
    cancelRateWait();
    // From here changeRate() refuses with its "not ready" text until a new "loaded" arrives.
    loaded_.set(false);
    playing_.set(false);
    failed_.set(true);
    message_.set(memberString(event, "message").value_or(fallback));
}

} // namespace osu::preview
