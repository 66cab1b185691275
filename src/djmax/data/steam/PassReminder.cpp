/*
 * Turns the shipped seasons into local notification requests. schedule() asks the center for its
 * settings and posts plan() to the main dispatcher; plan() runs planOrThrow() and records its
 * failure. planOrThrow() withdraws the identifiers stored by the previous plan, picks one season,
 * posts its reminders and stores the new identifiers for the next plan. access() and
 * requestPermission() take the other route and block a worker on an Answer. The setters for the
 * switch and the ended season store their value before scheduling, so the new plan reads it.
 */
#include "djmax/data/steam/PassReminder.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/PassNotificationDelegate.h"
#include "djmax/data/steam/SteamPass.h"

#include "djmax/data/BundledText.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/UserDefaults.h"
#include "core/async/CancellableWait.h"
#include "core/async/Clock.h"
#include "core/async/Dispatcher.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <utility>

namespace djmax {

// Owned jointly by the copies of a PassReminder, including those captured in callbacks. The clock,
// resources and dispatcher are plain references and must outlive all of them.
struct PassReminder::Shared {
    explicit Shared(Collaborators given)
        : collaborators(std::move(given))
    {
    }

    Collaborators collaborators;
    std::mutex failureMutex;
    std::optional<std::string> failure;
};

namespace {

/// One answer of the center, awaited by a worker.
template <class T> struct Answer {
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::optional<T> value;

    void set(T answer)
    {
        std::lock_guard lock(mutex);
        value = std::move(answer);
        arrived.notify_all();
    }

    T await()
    {
        core::detail::checkNotOnMain();
        std::unique_lock lock(mutex);
        // Waiting on the stored value rather than on the signal alone means that an answer which
        // arrives before the wait begins is not lost.
        core::detail::waitCancellably(arrived, lock, [this] { return value.has_value(); });
        return *value;
    }
};

bool allowsPosting(const std::optional<NotificationSettings>& settings)
{
    if (!settings) {
        return false;
    }
    const AuthorizationStatus status = settings->authorizationStatus;
    return status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Provisional
        || status == AuthorizationStatus::Ephemeral;
}

std::string reminderId(std::int32_t season, const core::text::LocalDate& day)
{
    return "clear-pass-ending-" + core::decimalText(season) + "-" + day.toIsoText();
}

std::int64_t tenOClock(const core::text::Zone& zone, const core::text::LocalDate& day)
{
    try {
        return zone.epochMillisOf(core::text::LocalDateTime { day, 10, 0, 0, 0 });
    } catch (const core::InvalidArgument&) {
        // A day the zone cannot convert becomes the furthest past or future, so comparisons with
        // the current time still work.
        return day.year < 1970 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
}

/// The shipped seasons, every date checked, so that planning never meets a date it cannot read.
std::vector<SteamPass> readSeasons(const ResourceRoot& resources)
{
    std::vector<SteamPass> seasons = decodeSteamPasses(bundledText(resources, "steam-passes.json"));
    // The parsed dates are discarded; only the exception of a malformed one matters, and it
    // rejects the whole list.
    for (const SteamPass& pass : seasons) {
        (void)parseSteamDate(pass.startDate);
        (void)parseSteamDate(pass.effectiveEnd());
    }
    return seasons;
}

} // namespace

PassReminder::PassReminder(Collaborators collaborators)
    : shared_(std::make_shared<Shared>(std::move(collaborators)))
{
}

core::UserDefaults& PassReminder::defaults() const
{
    return *shared_->collaborators.defaults;
}

bool PassReminder::enabled() const
{
    return defaults().boolValue(REMINDERS_ENABLED_KEY);
}

void PassReminder::setEnabled(bool value) const
{
    defaults().setBool(REMINDERS_ENABLED_KEY, value);
    schedule();
}

std::int32_t PassReminder::endedSeason() const
{
    const std::int64_t stored = defaults().integer(REMINDERS_ENDED_SEASON_KEY).value_or(0);
    // The stored value has 64 bits. Clamping turns 3,000,000,000 into 2,147,483,647, where a bare
    // cast would wrap to a negative season.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        stored, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void PassReminder::markSeasonEnded(std::int32_t season) const
{
    defaults().setInteger(REMINDERS_ENDED_SEASON_KEY, std::max(endedSeason(), season));
    schedule();
}

void PassReminder::markPermissionRequested() const
{
    defaults().setBool(REMINDERS_PERMISSION_REQUESTED_KEY, true);
}

NotificationAccess PassReminder::access() const
{
    // Shared with the callback, so an answer that comes after a cancelled wait still writes to a
    // live object.
    auto answer = std::make_shared<Answer<std::optional<NotificationSettings>>>();
    shared_->collaborators.center->settings(
        [answer](std::optional<NotificationSettings> settings) { answer->set(std::move(settings)); });
    const std::optional<NotificationSettings> settings = answer->await();
    if (!settings || settings->authorizationStatus == AuthorizationStatus::Denied) {
        return NotificationAccess::DENIED;
    }
    if (settings->authorizationStatus == AuthorizationStatus::NotDetermined) {
        return NotificationAccess::NOT_DETERMINED;
    }
    // Either banners or the notification list is enough to reach the user; access is denied only
    // when both are off.
    if (!allowsPosting(settings) || (settings->alertsDisabled && settings->notificationCenterDisabled)) {
        return NotificationAccess::DENIED;
    }
    return NotificationAccess::ALLOWED;
}

bool PassReminder::canNotify() const
{
    return access() == NotificationAccess::ALLOWED;
}

bool PassReminder::requestPermission() const
{
    auto answer = std::make_shared<Answer<bool>>();
    shared_->collaborators.center->requestAuthorization([answer](bool granted) { answer->set(granted); });
    return answer->await();
}

void PassReminder::schedule() const
{
    // The callback may run on any thread and after this object is gone. It therefore holds a copy,
    // and leaves the planning to the main dispatcher.
    shared_->collaborators.center->settings([reminder = *this](std::optional<NotificationSettings> settings) {
        const bool authorized = allowsPosting(settings);
        reminder.shared_->collaborators.main.post([reminder, authorized] { reminder.plan(authorized); });
    });
}

std::optional<std::string> PassReminder::planFailure() const
{
    std::lock_guard lock(shared_->failureMutex);
    return shared_->failure;
}

void PassReminder::plan(bool authorized) const
{
    std::optional<std::string> failure;
    try {
        planOrThrow(authorized);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::lock_guard lock(shared_->failureMutex);
    // Assigned after a success too, which clears the failure of an earlier plan.
    shared_->failure = std::move(failure);
}

bool PassReminder::inWindow(const SteamPass& pass, std::int64_t at, std::int32_t endedSeason) const
{
    if (pass.season <= endedSeason) {
        return false;
    }
    // Compared by Seoul date, so a season counts as started from midnight in Seoul, whatever the
    // device's zone.
    if (parseSteamDate(pass.startDate).toEpochDay() > seoulDate(at).toEpochDay()) {
        return false;
    }
    const std::int32_t days = pass.daysLeft(at);
    return days >= 0 && days <= 7;
}

void PassReminder::markDay(std::int32_t season, std::int64_t at) const
{
    defaults().setInteger(
        std::string(REMINDERS_DAY_KEY_PREFIX) + core::decimalText(season), seoulDate(at).toEpochDay());
}

void PassReminder::post(const std::string& identifier, const std::string& title,
    const std::variant<CalendarTrigger, IntervalTrigger>& trigger) const
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = std::string(texts::kViewClearPass);
    request.userInfo = { { "action", openClearPassMarker(shared_->collaborators.bundleId) } };
    request.trigger = trigger;
    shared_->collaborators.center->add(request);
}

void PassReminder::planOrThrow(bool authorized) const
{
    const Collaborators& with = shared_->collaborators;
    const std::vector<std::string> previous
        = defaults().stringArray(REMINDERS_PLANNED_KEY).value_or(std::vector<std::string> {});
    // Uses the list stored by the last plan, so it has to be read before the new list overwrites
    // it below.
    with.center->removePending(previous);
    const std::int64_t now = with.clock.wallMillis();
    const core::text::Zone zone = with.deviceZone();
    const core::text::LocalDate today = zone.localDate(now);
    const std::string todayText = today.toIsoText();
    std::vector<std::string> olderDelivered;
    // Identifiers end with their ISO day, as in "clear-pass-ending-12-2025-03-20". On that day
    // this reminder stays on the notification list, while those of other days are taken off.
    std::copy_if(previous.begin(), previous.end(), std::back_inserter(olderDelivered),
        [&](const std::string& id) { return !id.ends_with(todayText); });
    with.center->removeDelivered(olderDelivered);

    std::vector<std::string> planned;
    std::optional<std::string> seasonsFailure;
    std::vector<SteamPass> seasons;
    try {
        seasons = readSeasons(with.resources);
    } catch (const std::exception& error) {
        // Without readable seasons nothing is planned, and the previous plan stays withdrawn.
        seasonsFailure = std::string("steam-passes.json: ") + error.what();
    }

    const std::int32_t ended = endedSeason();
    const core::text::LocalDate seoulToday = seoulDate(now);
    const SteamPass* target = nullptr;
    // Picks the earliest start among seasons not yet over. Comparing the texts is enough, because
    // "yyyy-MM-dd" sorts by date. The season may still lie ahead; inWindow() decides about that.
    for (const SteamPass& pass : seasons) {
        if (pass.season > ended && parseSteamDate(pass.effectiveEnd()) >= seoulToday
            && (target == nullptr || pass.startDate < target->startDate)) {
            target = &pass;
        }
    }
    if (target != nullptr && enabled() && authorized) {
        const core::text::LocalDate end = parseSteamDate(target->effectiveEnd());
        // Today's reminder was planned and its time has passed, so it counts as shown. Planned at
        // 09:00 and planned again at 11:00, it is marked here, and the catch-up below then skips
        // it. This must come before the loop reads the day key.
        if (std::find(previous.begin(), previous.end(), reminderId(target->season, today)) != previous.end()
            && tenOClock(zone, today) <= now) {
            markDay(target->season, now);
        }
        const std::string dayKey = std::string(REMINDERS_DAY_KEY_PREFIX) + core::decimalText(target->season);
        // With an end on 20 March, a plan on 1 March covers the 13th to the 20th, and one on the
        // 16th covers the 16th to the 20th. If the device's date is already past the end, the loop
        // does not run.
        for (core::text::LocalDate day = std::max(end.plusDays(-7), today); day <= end; day = day.plusDays(1)) {
            const std::int64_t fire = tenOClock(zone, day);
            const std::string id = reminderId(target->season, day);
            if (fire > now) {
                // Judged at the firing time, not now: 10:00 at UTC-8 is already 03:00 of the next
                // day in Seoul, so the device's day alone does not settle it.
                if (inWindow(*target, fire, ended)) {
                    post(id, target->countdownText(fire), CalendarTrigger { day.year, day.month, day.day, 10, 0 });
                    planned.push_back(id);
                }
            } else if (day == today && inWindow(*target, now, ended)) {
                const std::optional<std::int64_t> shown = defaults().integer(dayKey);
                // Both sides are Seoul day numbers. A missing or smaller one means that nothing
                // was shown today, and marking it right after posting keeps later plans from
                // repeating it.
                if (!shown || *shown < seoulToday.toEpochDay()) {
                    post(id, target->countdownText(now), IntervalTrigger { 1 });
                    markDay(target->season, now);
                    planned.push_back(id);
                }
            }
        }
    }
    // Stored even when empty, as with reminders switched off, so that the next plan does not work
    // from withdrawn identifiers.
    defaults().setStringArray(REMINDERS_PLANNED_KEY, planned);
    if (seasonsFailure) {
        // Thrown only now, after the list is stored, so that plan() can record why no season was
        // read.
        throw core::InvalidState(*seasonsFailure);
    }
}

} // namespace djmax
