#include "ui/platform/DesktopFileChooser.h"

#include "ui/platform/FileChooserController.h"
#include "ui/platform/PlatformTexts.h"

#include "ui/design/AttachedParent.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {

// Not in the anonymous namespace, nor their D-Bus operators: DesktopFileChooser::Request, a member
// of an exported class, holds them.

/// One rule of a portal file filter: 0 with a glob pattern, 1 with a MIME type.
struct PortalFilterRule {
    uint kind = 1;
    QString pattern;
};

/// A named portal file filter, signature (sa(us)).
struct PortalFilter {
    QString name;
    QList<PortalFilterRule> rules;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::PortalFilterRule)
Q_DECLARE_METATYPE(ui::PortalFilter)

namespace ui {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilterRule& rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilterRule& rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The formats the app's decoder reads.
QStringList imagePatterns()
{
    return { QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.webp") };
}

// What the app's own chooser shows for one opening.
FileChooserRequest ownRequest(const QString& title, const QStringList& patterns, bool saving)
{
    FileChooserRequest request;
    request.title = title;
    request.saving = saving;
    request.patterns = patterns;
    request.startFolders = DesktopFileChooser::startFolders(saving);
    const QString home = QDir::homePath();
    request.places.append({ chooser_texts::home(), home });
    const std::pair<QStandardPaths::StandardLocation, QString> places[] {
        { QStandardPaths::PicturesLocation, chooser_texts::pictures() },
        { QStandardPaths::DocumentsLocation, chooser_texts::documents() },
        { QStandardPaths::DownloadLocation, chooser_texts::downloads() },
        { QStandardPaths::DesktopLocation, chooser_texts::desktop() },
    };
    for (const auto& [location, label] : places) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty() && QDir::cleanPath(path) != QDir::cleanPath(home)) {
            request.places.append({ label, path });
        }
    }
    return request;
}

PortalFilter imageFilter()
{
    return { chooser_texts::pictures(),
        { { 1, QStringLiteral("image/png") }, { 1, QStringLiteral("image/jpeg") },
            { 1, QStringLiteral("image/webp") } } };
}

PortalFilter everyFile()
{
    return { chooser_texts::everyFile(), { { 0, QStringLiteral("*") } } };
}

// The portal names its request object after the caller's unique bus name and the token; a direct
// peer connection has no bus name, and its peer names the request under "peer".
QString requestPath(const QDBusConnection& connection, const QString& token)
{
    QString sender = connection.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    if (sender.isEmpty()) {
        sender = QStringLiteral("peer");
    }
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// X11 windows can be named to the portal; elsewhere the chooser stands on its own.
QString parentWindowOf(const QWindow* window)
{
    if (window != nullptr && QGuiApplication::platformName() == QStringLiteral("xcb")) {
        return QStringLiteral("x11:") + QString::number(window->winId(), 16);
    }
    return {};
}

// A portal's chooser takes the keyboard from the window, and the app's own gives it back only
// once its exit has played: the item that had the keyboard when the chooser opened, where its
// page hears the back keys (Esc, Alt+Left), gets it back however the choice ends, before the
// caller hears.
DesktopFileChooser::DoneMany givingFocusBack(QWindow* window, DesktopFileChooser::DoneMany done)
{
    const auto* quick = qobject_cast<QQuickWindow*>(window);
    const QPointer<QQuickItem> focused = quick != nullptr ? quick->activeFocusItem() : nullptr;
    return [focused, done = std::move(done)](DesktopFileChooser::Outcome outcome, const QStringList& paths) {
        if (focused != nullptr && focused->window() != nullptr && focused->isVisible()) {
            focused->forceActiveFocus(Qt::PopupFocusReason);
        }
        done(outcome, paths);
    };
}

// A choice of one file, answered by its first path.
DesktopFileChooser::DoneMany firstOf(DesktopFileChooser::Done done)
{
    return [done = std::move(done)](DesktopFileChooser::Outcome outcome, const QStringList& paths) {
        done(outcome, paths.isEmpty() ? QString() : paths.first());
    };
}

// The local files among the chosen addresses, in order.
QStringList localFiles(const QList<QUrl>& chosen)
{
    QStringList paths;
    for (const QUrl& url : chosen) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    return paths;
}

// The item the chooser is declared by, whose theme it takes: the one with the keyboard, unless
// that lies in a popup (another dialog, perhaps one still playing its exit), where the item that
// declares the popup stands in, or is hidden (a dialog's own root), where its parent does.
QQuickItem* anchorOf(QQuickWindow* window)
{
    QQuickItem* item = window->activeFocusItem();
    while (item != nullptr) {
        if (QObject* holder = item->parent(); holder != nullptr && holder->inherits("QQuickPopup")) {
            item = qobject_cast<QQuickItem*>(design::attachedParentOf(holder));
        } else if (item->isVisible() || item == window->contentItem()) {
            return item;
        } else {
            item = item->parentItem();
        }
    }
    return window->contentItem();
}

} // namespace

/// One opening: its title, what the portal offers, and what the app's own chooser shows.
struct DesktopFileChooser::Request {
    QString title;
    QList<PortalFilter> filters;
    FileChooserRequest own;
    bool multiple = false;
    // SaveFile rather than OpenFile, with the name it suggests.
    bool saving = false;
    QString suggestedName;
};

QString DesktopFileChooser::portalService()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

QStringList DesktopFileChooser::startFolders(bool saving)
{
    const QString first = QStandardPaths::writableLocation(
        saving ? QStandardPaths::DocumentsLocation : QStandardPaths::PicturesLocation);
    QStringList folders;
    if (!first.isEmpty()) {
        folders.append(first);
    }
    folders.append(QDir::homePath());
    return folders;
}

DesktopFileChooser::DesktopFileChooser(
    const QDBusConnection& connection, const QString& service, QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , connection_(connection)
    , service_(service)
    , engine_(engine)
{
    qDBusRegisterMetaType<PortalFilterRule>();
    qDBusRegisterMetaType<QList<PortalFilterRule>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
    if (connection_.isConnected()) {
        // Every request object's Response, matched to its request by path in the slot, so an
        // answer that comes before the call's own reply is not missed.
        connection_.connect(service_, QString(), kRequestInterface, QStringLiteral("Response"), this,
            SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
    }
}

void DesktopFileChooser::chooseImage(QWindow* window, Done done)
{
    Request request { chooser_texts::chooseImage(), { imageFilter() },
        ownRequest(chooser_texts::chooseImage(), imagePatterns(), false), false };
    open(window, request, firstOf(std::move(done)));
}

void DesktopFileChooser::chooseImages(QWindow* window, int maxCount, DoneMany done)
{
    Request request { chooser_texts::chooseImage(), { imageFilter() },
        ownRequest(chooser_texts::chooseImage(), imagePatterns(), false), maxCount > 1 };
    request.own.maxCount = std::max(maxCount, 1);
    open(window, request, std::move(done));
}

void DesktopFileChooser::chooseFile(QWindow* window, const FileFilter& filter, Done done)
{
    PortalFilter named { filter.name, {} };
    for (const QString& pattern : filter.patterns) {
        named.rules.append({ 0, pattern });
    }
    const Request request { filter.title, { named, everyFile() }, ownRequest(filter.title, filter.patterns, false),
        false };
    open(window, request, firstOf(std::move(done)));
}

void DesktopFileChooser::chooseSaveFile(QWindow* window, const SaveTarget& target, Done done)
{
    PortalFilter named { target.filterName, {} };
    for (const QString& pattern : target.patterns) {
        named.rules.append({ 0, pattern });
    }
    Request request { target.title, { named }, ownRequest(target.title, target.patterns, true), false, true,
        target.suggestedName };
    request.own.suggestedName = target.suggestedName;
    request.own.defaultSuffix = target.defaultSuffix;
    open(window, request, firstOf(std::move(done)));
}

void DesktopFileChooser::open(QWindow* window, const Request& request, DoneMany done)
{
    DoneMany answer = givingFocusBack(window, std::move(done));
    if (connection_.isConnected()) {
        askPortal(window, request, std::move(answer));
    } else {
        showOwnChooser(window, request, std::move(answer));
    }
}

void DesktopFileChooser::askPortal(QWindow* window, const Request& request, DoneMany done)
{
    const QString token = QStringLiteral("scorvane%1").arg(++nextToken_);
    const QString expected = requestPath(connection_, token);
    QVariantMap options {
        { QStringLiteral("handle_token"), token },
        { QStringLiteral("modal"), true },
        { QStringLiteral("filters"), QVariant::fromValue(request.filters) },
        { QStringLiteral("current_filter"), QVariant::fromValue(request.filters.first()) },
    };
    if (request.saving) {
        options.insert(QStringLiteral("current_name"), request.suggestedName);
        // A path of bytes, ending in a NUL.
        QByteArray folder = QFile::encodeName(request.own.startFolders.value(0));
        folder.append('\0');
        options.insert(QStringLiteral("current_folder"), folder);
    } else {
        options.insert(QStringLiteral("multiple"), request.multiple);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        service_, kPath, kInterface, request.saving ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    call << parentWindowOf(window) << request.title << options;
    pending_.insert(expected, done);
    auto* watcher = new QDBusPendingCallWatcher(connection_.asyncCall(call), this);
    const QPointer<QWindow> parentWindow(window);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, watcher, expected, parentWindow, request](QDBusPendingCallWatcher*) {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            auto waiting = pending_.find(expected);
            if (waiting == pending_.end()) {
                return; // answered already
            }
            if (reply.isError()) {
                // No portal runs (or it cannot choose files): the app's own chooser takes over.
                DoneMany later = std::move(waiting.value());
                pending_.erase(waiting);
                showOwnChooser(parentWindow, request, std::move(later));
                return;
            }
            const QString handle = reply.value().path();
            if (handle != expected) {
                DoneMany later = std::move(waiting.value());
                pending_.erase(waiting);
                pending_.insert(handle, std::move(later));
            }
        });
}

void DesktopFileChooser::onResponse(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    const auto waiting = pending_.find(message.path());
    if (waiting == pending_.end()) {
        return;
    }
    const DoneMany done = std::move(waiting.value());
    pending_.erase(waiting);
    QList<QUrl> chosen;
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
        chosen.append(QUrl(uri));
    }
    const QStringList paths = localFiles(chosen);
    if (response == 0 && !paths.isEmpty()) {
        done(Outcome::Chosen, paths);
    } else {
        done(Outcome::Closed, {});
    }
}

void DesktopFileChooser::showOwnChooser(QWindow* window, const Request& request, DoneMany done)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (engine_ == nullptr || quick == nullptr) {
        done(Outcome::Unavailable, {});
        return;
    }
    auto* controller = new FileChooserController(request.own);
    QQmlComponent component(engine_.data());
    component.setData(QByteArrayLiteral("import Scorvane.Platform\nFileChooserDialog {}\n"), QUrl());
    QObject* made
        = component.createWithInitialProperties({ { QStringLiteral("controller"), QVariant::fromValue(controller) } });
    auto* dialog = qobject_cast<QQuickItem*>(made);
    if (dialog == nullptr) {
        qWarning("The file chooser cannot be made: %s", qPrintable(component.errorString()));
        delete made;
        delete controller;
        done(Outcome::Unavailable, {});
        return;
    }
    // The dialog owns its controller, so its bindings are gone before the controller goes.
    dialog->setParent(this);
    controller->setParent(dialog);
    // Declared by the page that asked, so the chooser takes its theme; a page that goes meanwhile
    // takes the chooser with it, as a cancel.
    QQuickItem* page = anchorOf(quick);
    dialog->setParentItem(page);
    connect(page, &QObject::destroyed, controller, &FileChooserController::cancel);
    connect(page, &QObject::destroyed, dialog, &QObject::deleteLater);
    connect(controller, &FileChooserController::finished, this,
        [dialog, done = std::move(done)](bool chosen, const QStringList& paths) {
            QMetaObject::invokeMethod(dialog, "close");
            done(chosen && !paths.isEmpty() ? Outcome::Chosen : Outcome::Closed, paths);
        });
    // Gone once its exit has played.
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));
    QMetaObject::invokeMethod(dialog, "open");
}

} // namespace ui
