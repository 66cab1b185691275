#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDBusMessage;
class QQmlEngine;
class QWindow;

namespace ui {

/// The desktop's file chooser for one file (an image, or any file that a filter names): the
/// FileChooser portal where one answers on the session bus, Qt Quick's file dialog otherwise.
/// The chosen file is only named, never opened, moved or deleted here. Main thread.
class DesktopFileChooser : public QObject {
    Q_OBJECT

public:
    /// How one choice ended.
    enum class Outcome {
        Chosen, ///< a local file was picked
        Closed, ///< the user closed the chooser without a file
        Unavailable ///< no chooser could be shown
    };
    using Done = std::function<void(Outcome outcome, const QString& path)>;
    /// How a choice of several files ended: the paths in the chooser's order (Chosen only).
    using DoneMany = std::function<void(Outcome outcome, const QStringList& paths)>;

    /// What the chooser offers first: a title, and a filter's name with its patterns
    /// ("*.osz"); the chooser also offers every file.
    struct FileFilter {
        QString title;
        QString name;
        QStringList patterns;
    };

    /// The portal's well-known name on the session bus.
    static QString portalService();

    /// Asks `service` on `connection` first (an empty service for a direct peer connection); a
    /// disconnected connection or a portal that does not answer leads to Qt's dialog, made in
    /// `engine` (none: no dialog, Unavailable).
    DesktopFileChooser(
        const QDBusConnection& connection, const QString& service, QQmlEngine* engine, QObject* parent = nullptr);

    /// Shows the chooser over `window`; `done` runs once, later, on the main thread. Nothing runs
    /// when this object is destroyed first.
    void chooseImage(QWindow* window, Done done);
    /// As chooseImage, for a file of `filter`.
    void chooseFile(QWindow* window, const FileFilter& filter, Done done);
    /// As chooseImage, for several images at once; the local files among those chosen.
    void chooseImages(QWindow* window, DoneMany done);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);
    void onDialogAccepted();
    void onDialogRejected();

private:
    struct Request;
    void open(QWindow* window, const Request& request, DoneMany done);
    void askPortal(QWindow* window, const Request& request, DoneMany done);
    void showQtDialog(QWindow* window, const Request& request, DoneMany done);
    void finishDialog(QObject* dialog, Outcome outcome, const QStringList& paths);

    QDBusConnection connection_;
    QString service_;
    QPointer<QQmlEngine> engine_;
    // Open portal requests by their request object's path.
    QHash<QString, DoneMany> pending_;
    // Open Qt dialogs and what each one answers to.
    QHash<QObject*, DoneMany> dialogs_;
    int nextToken_ = 0;
};

} // namespace ui
