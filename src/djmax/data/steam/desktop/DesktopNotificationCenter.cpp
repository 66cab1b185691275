/*
 * Keeps notification requests in this process until they are due, then sends them over D-Bus and
 * routes clicks back to the delegate. Public calls hop to the object's thread through onMain(), so
 * waiting_, shown_ and delegate_ need no lock; deliverDue() and pending() do not hop and must be
 * called there. A request goes from add() into waiting_, out again in deliverDue(), through
 * probe() to showWith(), and into shown_ under its identifier. The bus signals look up shown_ to
 * find the userInfo for the response. Whatever changes waiting_ has to end in arm(), which sets
 * the timer for the next delivery.
 */
#include "djmax/data/steam/desktop/DesktopNotificationCenter.h"

#include "core/Failure.h"
#include "core/async/Clock.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QThread>
#include <QVariantMap>

#include <algorithm>
#include <limits>
#include <utility>

namespace djmax {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Notification");
const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
// Serves both as the portal's default-action and as the key of the action offered to the
// freedesktop service, so a click reports the same name by either route.
const QString kDefaultAction = QString::fromLatin1(DEFAULT_NOTIFICATION_ACTION);
// A service that has not answered by then counts as absent.
constexpr int kProbeTimeoutMillis = 5000;
// Even a far request is checked this often, so a machine that slept catches up soon after.
constexpr std::int64_t kLongestWaitMillis = 60'000;

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Turns a trigger into wall-clock milliseconds. An interval counts from `now`: 90 seconds at
// 1,000,000 gives 1,090,000, and a negative interval counts as 0, so it is due at once. A calendar
// trigger is read as local time in `zone`.
std::int64_t dueOf(const NotificationRequest& request, std::int64_t now, const core::text::Zone& zone)
{
    if (const auto* interval = std::get_if<IntervalTrigger>(&request.trigger)) {
        return now + std::max<std::int64_t>(interval->seconds, 0) * 1000;
    }
    const auto& calendar = std::get<CalendarTrigger>(request.trigger);
    try {
        return zone.epochMillisOf(core::text::LocalDateTime {
            core::text::LocalDate { calendar.year, calendar.month, calendar.day }, calendar.hour, calendar.minute });
    } catch (const core::InvalidArgument&) {
        // A date or time rejected as invalid gets the largest possible time, so the request sorts
        // last and stays in waiting_ until it is removed or replaced.
        return std::numeric_limits<std::int64_t>::max();
    }
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(const QDBusConnection& bus, core::Clock& clock,
    std::function<core::text::Zone()> deviceZone, QString appName, QObject* parent)
    : QObject(parent)
    , bus_(bus)
    , clock_(clock)
    , deviceZone_(std::move(deviceZone))
    , appName_(std::move(appName))
{
    // Each timeout ends in arm(), which works out the next wait afresh, so the timer must not
    // repeat by itself.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DesktopNotificationCenter::deliverDue);
    if (bus_.isConnected()) {
        // These slots are matched by their text at run time, so a changed slot name or parameter
        // type in the header still compiles but no longer connects.
        bus_.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("ActionInvoked"), this,
            SLOT(onPortalActionInvoked(QString, QString, QVariantList)));
        bus_.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface,
            QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus_.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface,
            QStringLiteral("NotificationClosed"), this, SLOT(onNotificationClosed(uint, uint)));
    }
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

// On the object's own thread the work runs before this returns; from any other thread it is queued
// and runs later. Callers therefore capture their arguments by value, since references could be
// gone by then.
void DesktopNotificationCenter::onMain(std::function<void()> work)
{
    if (QThread::currentThread() == thread()) {
        work();
    } else {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }
}

// Answers after a probe, so usually later, but within this very call when the bus is not connected
// and the caller is already on the object's thread. Fields other than authorizationStatus keep
// their defaults.
void DesktopNotificationCenter::settings(std::function<void(std::optional<NotificationSettings>)> answer)
{
    onMain([this, answer = std::move(answer)] {
        probe([answer](Probe found) {
            NotificationSettings settings;
            settings.authorizationStatus
                = found.service ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
            answer(settings);
        });
    });
}

// Asks the user nothing: granted means that a probe found a service.
void DesktopNotificationCenter::requestAuthorization(std::function<void(bool granted)> answer)
{
    onMain([this, answer = std::move(answer)] { probe([answer](Probe found) { answer(found.service.has_value()); }); });
}

void DesktopNotificationCenter::removePending(const std::vector<std::string>& identifiers)
{
    onMain([this, identifiers] {
        for (const std::string& id : identifiers) {
            waiting_.erase(id);
        }
        // The erased request may have been the one the timer was set for, so the wait is worked
        // out again; with nothing left the timer stops.
        arm();
    });
}

// Identifiers without an entry in shown_ are skipped, so passing unknown or already closed ones
// does nothing.
void DesktopNotificationCenter::removeDelivered(const std::vector<std::string>& identifiers)
{
    onMain([this, identifiers] {
        for (const std::string& id : identifiers) {
            const auto found = shown_.find(id);
            if (found == shown_.end()) {
                continue;
            }
            // The portal withdraws a notification by the request's identifier, while the
            // freedesktop service knows only the number it gave out, so CloseNotification is sent
            // only once that number is known.
            if (found->second.service == Service::Portal) {
                bus_.asyncCall(QDBusMessage::createMethodCall(
                                   kPortalService, kPortalPath, kPortalInterface, QStringLiteral("RemoveNotification"))
                    << qt(id));
            } else if (found->second.serverId != 0) {
                bus_.asyncCall(QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                   kNotificationsInterface, QStringLiteral("CloseNotification"))
                    << found->second.serverId);
            }
            // Erased last because the calls above still read the entry. Later signals for it find
            // nothing and are ignored.
            shown_.erase(found);
        }
    });
}

void DesktopNotificationCenter::add(const NotificationRequest& request)
{
    onMain([this, request] {
        // A request with an identifier that is already waiting replaces the old one along with its
        // time. An interval starts when this work runs, not when add() was called.
        waiting_.insert_or_assign(
            request.identifier, Waiting { request, dueOf(request, clock_.wallMillis(), deviceZone_()) });
        // Shows the request right away if it is already due, and sets the timer again in either
        // case.
        deliverDue();
    });
}

void DesktopNotificationCenter::setDelegate(std::shared_ptr<NotificationDelegate> delegate)
{
    onMain([this, delegate = std::move(delegate)] { delegate_ = delegate; });
}

// Due requests leave waiting_ before any is shown, so each gets one attempt: if the probe then
// finds no service, the request is not queued again.
void DesktopNotificationCenter::deliverDue()
{
    const std::int64_t now = clock_.wallMillis();
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second.dueAt <= now) {
            due.push_back(std::move(it->second));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // The map yields requests by identifier, so they are put in order of time here. With "a" due
    // at 300 and "b" at 100, "b" goes first; equal times keep identifier order.
    std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.dueAt < b.dueAt; });
    for (const Waiting& waiting : due) {
        show(waiting.request);
    }
    arm();
}

std::vector<std::string> DesktopNotificationCenter::pending() const
{
    // Pointers avoid copying whole requests and stay valid because waiting_ does not change during
    // this call.
    std::vector<const Waiting*> ordered;
    for (const auto& [id, waiting] : waiting_) {
        ordered.push_back(&waiting);
    }
    std::stable_sort(
        ordered.begin(), ordered.end(), [](const Waiting* a, const Waiting* b) { return a->dueAt < b->dueAt; });
    std::vector<std::string> ids;
    for (const Waiting* waiting : ordered) {
        ids.push_back(waiting->request.identifier);
    }
    return ids;
}

void DesktopNotificationCenter::arm()
{
    if (waiting_.empty()) {
        timer_.stop();
        return;
    }
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (const auto& [id, waiting] : waiting_) {
        next = std::min(next, waiting.dueAt);
    }
    const std::int64_t now = clock_.wallMillis();
    // With the next request 90 seconds away the timer is set to 60,000 ms; that timeout finds
    // nothing due and sets the remaining 30,000. An overdue request gives 0, never a negative
    // wait, and the cap keeps the value within the int that the timer takes.
    const std::int64_t wait = next <= now ? 0 : std::min(next - now, kLongestWaitMillis);
    timer_.start(static_cast<int>(wait));
}

// Looks for a service afresh on every call, so one that starts or stops later is noticed. The
// portal is asked first, and the freedesktop service only after the portal fails, so with both
// silent the answer takes two timeouts, about 10 seconds. Without a bus connection `done` runs
// before this returns.
void DesktopNotificationCenter::probe(std::function<void(Probe)> done)
{
    if (!bus_.isConnected()) {
        done(Probe {});
        return;
    }
    QDBusMessage version = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Reading the version property shows nothing to the user; only whether an answer comes
    // matters, not the number.
    version << kPortalInterface << QStringLiteral("version");
    auto* portal = new QDBusPendingCallWatcher(bus_.asyncCall(version, kProbeTimeoutMillis), this);
    connect(portal, &QDBusPendingCallWatcher::finished, this, [this, done](QDBusPendingCallWatcher* answered) {
        // The watcher is still emitting its signal here, so it may only be deleted later, from the
        // event loop.
        answered->deleteLater();
        if (!answered->isError()) {
            done(Probe { Service::Portal, true });
            return;
        }
        const QDBusMessage capabilities = QDBusMessage::createMethodCall(
            kNotificationsService, kNotificationsPath, kNotificationsInterface, QStringLiteral("GetCapabilities"));
        auto* service = new QDBusPendingCallWatcher(bus_.asyncCall(capabilities, kProbeTimeoutMillis), this);
        connect(service, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher* replied) {
            replied->deleteLater();
            const QDBusPendingReply<QStringList> reply = *replied;
            // A reply that does not hold a string list also counts as an error here, not just a
            // failed call.
            if (reply.isError()) {
                done(Probe {});
                return;
            }
            done(Probe { Service::Notifications, reply.value().contains(QStringLiteral("actions")) });
        });
    });
}

// The request is copied into the callback because the probe usually answers after the caller's
// reference has ended.
void DesktopNotificationCenter::show(const NotificationRequest& request)
{
    probe([this, request](Probe found) { showWith(found, request); });
}

void DesktopNotificationCenter::showWith(const Probe& found, const NotificationRequest& request)
{
    if (!found.service) {
        return;
    }
    if (*found.service == Service::Portal) {
        QVariantMap notification;
        notification.insert(QStringLiteral("title"), qt(request.title));
        notification.insert(QStringLiteral("body"), qt(request.body));
        // A name without "app." comes back to this process as ActionInvoked.
        notification.insert(QStringLiteral("default-action"), kDefaultAction);
        bus_.asyncCall(QDBusMessage::createMethodCall(
                           kPortalService, kPortalPath, kPortalInterface, QStringLiteral("AddNotification"))
            << qt(request.identifier) << notification);
        // The portal is addressed by identifier and hands out no number, so serverId stays 0 and
        // no reply is awaited.
        shown_.insert_or_assign(request.identifier, Shown { Service::Portal, 0, request.userInfo });
        return;
    }
    const auto previous = shown_.find(request.identifier);
    // Passing the number of the earlier notification makes the server replace it instead of adding
    // a second one; 0 asks for a new one. It must be read before the insert_or_assign below resets
    // it to 0.
    const uint replaces = previous != shown_.end() ? previous->second.serverId : 0;
    QStringList actions;
    if (found.actions) {
        // Actions travel as pairs of key and label, so this list holds one action, labelled with
        // the body text.
        actions << kDefaultAction << qt(request.body);
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage notify = QDBusMessage::createMethodCall(
        kNotificationsService, kNotificationsPath, kNotificationsInterface, QStringLiteral("Notify"));
    // The order and types follow the signature of Notify. The last argument must be a 32-bit
    // integer, and -1 leaves the display time to the server.
    notify << appName_ << replaces << QString() << qt(request.title) << qt(request.body) << actions << hints
           << std::int32_t { -1 };
    // Recorded before the reply arrives, because the handler below only fills in an entry that
    // exists.
    shown_.insert_or_assign(request.identifier, Shown { Service::Notifications, 0, request.userInfo });
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(notify), this);
    connect(
        call, &QDBusPendingCallWatcher::finished, this, [this, id = request.identifier](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusPendingReply<uint> reply = *done;
            // Looked up again by identifier, since removeDelivered() may have erased the entry
            // while the call was under way.
            const auto shown = shown_.find(id);
            if (shown == shown_.end()) {
                return;
            }
            if (reply.isError()) {
                shown_.erase(shown);
                return;
            }
            // From here on, clicks and close signals carrying this number can be matched to the
            // entry.
            shown->second.serverId = reply.value();
        });
}

void DesktopNotificationCenter::onPortalActionInvoked(
    const QString& id, const QString& action, const QVariantList& /*parameter*/)
{
    const auto shown = shown_.find(id.toStdString());
    // The same identifier may since have been shown through the freedesktop service, whose clicks
    // arrive in onActionInvoked() instead.
    if (shown != shown_.end() && shown->second.service == Service::Portal) {
        respond(shown->second.userInfo, action);
    }
}

// The signal carries only the server's number, while shown_ is keyed by identifier, so the entries
// are searched. Numbers of other programs' notifications match nothing. Entries still waiting for
// their number hold 0, which is why 0 never matches.
void DesktopNotificationCenter::onActionInvoked(uint id, const QString& action)
{
    for (const auto& [identifier, shown] : shown_) {
        if (shown.service == Service::Notifications && shown.serverId == id && id != 0) {
            respond(shown.userInfo, action);
            return;
        }
    }
}

// Forgets the closed notification, so its number is no longer matched or passed as one to replace.
// Portal entries are left alone.
void DesktopNotificationCenter::onNotificationClosed(uint id, uint /*reason*/)
{
    std::erase_if(shown_, [id](const auto& entry) {
        return entry.second.service == Service::Notifications && entry.second.serverId == id && id != 0;
    });
}

// Without a delegate the response is dropped, not kept for one set later.
void DesktopNotificationCenter::respond(const std::map<std::string, std::string>& userInfo, const QString& action) const
{
    if (delegate_ != nullptr) {
        delegate_->didReceive(NotificationResponse { userInfo, action.toStdString() });
    }
}

} // namespace djmax
