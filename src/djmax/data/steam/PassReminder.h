#pragma once

#include "djmax/data/steam/NotificationCenter.h"

#include "core/text/Zone.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Clock;
class Dispatcher;
class UserDefaults;
} // namespace core

namespace djmax {

class ResourceRoot;
struct SteamPass;

/// The reminder switch; reminders are off until the user turns them on.
inline constexpr std::string_view REMINDERS_ENABLED_KEY = "clear-pass-reminders.enabled";
/// The highest season known to have ended; no season at or below it is planned.
inline constexpr std::string_view REMINDERS_ENDED_SEASON_KEY = "clear-pass-reminders.endedSeason";
/// Set once the permission question has been put to the user.
inline constexpr std::string_view REMINDERS_PERMISSION_REQUESTED_KEY = "clear-pass-reminders.permissionRequested";
/// The identifiers of the requests the last plan added.
inline constexpr std::string_view REMINDERS_PLANNED_KEY = "clear-pass-reminders.planned";
/// Followed by a season number: the Seoul day number of the last day its reminder was shown.
inline constexpr std::string_view REMINDERS_DAY_KEY_PREFIX = "clear-pass-reminders.day:";

/// Whether the app may notify, as the reminder screens ask it.
enum class NotificationAccess { NOT_DETERMINED, DENIED, ALLOWED };

/// Plans the local notifications of the last days of a CLEAR PASS season: one at 10:00 (device
/// time) on each of the season's last eight days, the last day included. Each plan withdraws what
/// the previous one added and adds afresh, so repeated plans never duplicate requests. A reminder
/// that fell due while the app was closed is caught up by the next plan on the same day, after
/// 10:00, once.
///
/// It keeps nothing of its own: its switch and bookkeeping live in the user defaults, the seasons
/// in the shipped "steam-passes.json", the requests with the notification center. Copies share
/// their collaborators.
class PassReminder {
public:
    struct Collaborators {
        /// Wall time of the plans.
        core::Clock& clock;
        std::shared_ptr<core::UserDefaults> defaults;
        std::shared_ptr<NotificationCenter> center;
        /// Where "steam-passes.json" is read.
        const ResourceRoot& resources;
        /// Main, where plans run one after the other.
        core::Dispatcher& main;
        /// The device's zone, asked afresh for every plan.
        std::function<core::text::Zone()> deviceZone;
        /// The app's identifier, the first part of the open marker.
        std::string bundleId;
    };

    explicit PassReminder(Collaborators collaborators);

    [[nodiscard]] bool enabled() const;
    /// Stores the switch, then plans again. Throws the defaults' IoError when it cannot be stored.
    void setEnabled(bool value) const;
    [[nodiscard]] std::int32_t endedSeason() const;
    /// Raises the ended season to `season` (it never goes down), then plans again.
    void markSeasonEnded(std::int32_t season) const;
    void markPermissionRequested() const;

    /// The current access, asking the center; blocks its worker thread (never Main) until it
    /// answers, and ends with the task's Cancelled.
    [[nodiscard]] NotificationAccess access() const;
    /// access() is ALLOWED.
    [[nodiscard]] bool canNotify() const;
    /// Asks for permission to show banners and sounds; blocks like access(). Whether it was granted.
    [[nodiscard]] bool requestPermission() const;

    /// Plans again later on Main, with the authorisation the center answers. Returns at once.
    void schedule() const;

    /// Plans now, on Main: withdraws the previous plan and adds what is due. Failures do not leave
    /// it; the last one is kept for planFailure().
    void plan(bool authorized) const;

    /// Why the last plan could not do its work ("steam-passes.json" unreadable, a date that is not
    /// "yyyy-MM-dd", settings that could not be stored); none after a plan that went through.
    [[nodiscard]] std::optional<std::string> planFailure() const;

    /// The defaults the reminders keep their keys in, shared with the reminder prompt.
    [[nodiscard]] core::UserDefaults& defaults() const;

private:
    struct Shared;

    void planOrThrow(bool authorized) const;
    [[nodiscard]] bool inWindow(const SteamPass& pass, std::int64_t at, std::int32_t endedSeason) const;
    void markDay(std::int32_t season, std::int64_t at) const;
    void post(const std::string& identifier, const std::string& title,
        const std::variant<CalendarTrigger, IntervalTrigger>& trigger) const;

    std::shared_ptr<Shared> shared_;
};

} // namespace djmax
