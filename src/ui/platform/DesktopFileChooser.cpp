#include "ui/platform/DesktopFileChooser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QWindow>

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
PortalFilter imageFilter()
{
    return { QStringLiteral("图片"),
        { { 1, QStringLiteral("image/png") }, { 1, QStringLiteral("image/jpeg") },
            { 1, QStringLiteral("image/webp") } } };
}

PortalFilter everyFile()
{
    return { QStringLiteral("所有文件"), { { 0, QStringLiteral("*") } } };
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

// Qt's dialog is a popup in the window itself, and when it closes it leaves the keyboard on the
// window's content item, where no page hears its back keys (Esc, Alt+Left): the item that had the
// keyboard when the chooser opened gets it back, however the choice ends, before the caller hears.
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

} // namespace

/// One opening: its title, what the portal offers, and the Qt dialog's name filters.
struct DesktopFileChooser::Request {
    QString title;
    QList<PortalFilter> filters;
    QStringList nameFilters;
    bool multiple = false;
};

QString DesktopFileChooser::portalService()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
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
    const Request request { QStringLiteral("选择图片"), { imageFilter() },
        { QStringLiteral("图片 (*.png *.jpg *.jpeg *.webp)") } };
    open(window, request, firstOf(std::move(done)));
}

void DesktopFileChooser::chooseImages(QWindow* window, DoneMany done)
{
    const Request request { QStringLiteral("选择图片"), { imageFilter() },
        { QStringLiteral("图片 (*.png *.jpg *.jpeg *.webp)") }, true };
    open(window, request, std::move(done));
}

void DesktopFileChooser::chooseFile(QWindow* window, const FileFilter& filter, Done done)
{
    PortalFilter named { filter.name, {} };
    for (const QString& pattern : filter.patterns) {
        named.rules.append({ 0, pattern });
    }
    const Request request { filter.title, { named, everyFile() },
        { filter.name + QStringLiteral(" (") + filter.patterns.join(u' ') + QStringLiteral(")"),
            QStringLiteral("所有文件 (*)") } };
    open(window, request, firstOf(std::move(done)));
}

void DesktopFileChooser::open(QWindow* window, const Request& request, DoneMany done)
{
    DoneMany answer = givingFocusBack(window, std::move(done));
    if (connection_.isConnected()) {
        askPortal(window, request, std::move(answer));
    } else {
        showQtDialog(window, request, std::move(answer));
    }
}

void DesktopFileChooser::askPortal(QWindow* window, const Request& request, DoneMany done)
{
    const QString token = QStringLiteral("scorvane%1").arg(++nextToken_);
    const QString expected = requestPath(connection_, token);
    const QVariantMap options {
        { QStringLiteral("handle_token"), token },
        { QStringLiteral("modal"), true },
        { QStringLiteral("multiple"), request.multiple },
        { QStringLiteral("filters"), QVariant::fromValue(request.filters) },
        { QStringLiteral("current_filter"), QVariant::fromValue(request.filters.first()) },
    };
    QDBusMessage call = QDBusMessage::createMethodCall(service_, kPath, kInterface, QStringLiteral("OpenFile"));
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
                // No portal runs (or it cannot choose files): Qt's own dialog takes over.
                DoneMany later = std::move(waiting.value());
                pending_.erase(waiting);
                showQtDialog(parentWindow, request, std::move(later));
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

void DesktopFileChooser::showQtDialog(QWindow* window, const Request& request, DoneMany done)
{
    if (engine_ == nullptr || window == nullptr) {
        done(Outcome::Unavailable, {});
        return;
    }
    QQmlComponent component(engine_.data());
    component.setData(request.multiple ? QByteArrayLiteral("import QtQuick.Dialogs\n"
                                                           "FileDialog {\n"
                                                           "    fileMode: FileDialog.OpenFiles\n"
                                                           "}\n")
                                       : QByteArrayLiteral("import QtQuick.Dialogs\n"
                                                           "FileDialog {\n"
                                                           "    fileMode: FileDialog.OpenFile\n"
                                                           "}\n"),
        QUrl());
    QObject* dialog = component.create();
    if (dialog == nullptr) {
        done(Outcome::Unavailable, {});
        return;
    }
    dialog->setParent(this);
    dialog->setProperty("title", request.title);
    dialog->setProperty("nameFilters", request.nameFilters);
    dialog->setProperty("parentWindow", QVariant::fromValue(window));
    dialogs_.insert(dialog, std::move(done));
    connect(dialog, SIGNAL(accepted()), this, SLOT(onDialogAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onDialogRejected()));
    QMetaObject::invokeMethod(dialog, "open");
}

void DesktopFileChooser::onDialogAccepted()
{
    QObject* dialog = sender();
    QStringList paths = localFiles(dialog->property("selectedFiles").value<QList<QUrl>>());
    if (paths.isEmpty()) {
        paths = localFiles({ dialog->property("selectedFile").toUrl() });
    }
    finishDialog(dialog, paths.isEmpty() ? Outcome::Closed : Outcome::Chosen, paths);
}

void DesktopFileChooser::onDialogRejected()
{
    finishDialog(sender(), Outcome::Closed, {});
}

void DesktopFileChooser::finishDialog(QObject* dialog, Outcome outcome, const QStringList& paths)
{
    const auto waiting = dialogs_.find(dialog);
    if (waiting == dialogs_.end()) {
        return;
    }
    const DoneMany done = std::move(waiting.value());
    dialogs_.erase(waiting);
    dialog->deleteLater();
    done(outcome, paths);
}

} // namespace ui
