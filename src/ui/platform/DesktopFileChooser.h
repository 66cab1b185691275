#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QList>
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

/// The desktop's file chooser: for one file (an image, or any file that a filter names), several
/// images, or where a new file goes. The FileChooser portal where one answers on the session bus;
/// otherwise the app's own chooser (FileChooserDialog) over the window, in the theme of the page
/// that had the keyboard, opening in the Pictures folder to open and the documents folder to save
/// (else the home folder). The chosen file is only named, never opened, moved or deleted here.
/// Main thread.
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
    /// ("*.osz"); the portal's chooser also offers every file.
    struct FileFilter {
        QString title;
        QString name;
        QStringList patterns;
    };

    /// Where a new file goes: the chooser's title, the name it suggests, and the files of its kind
    /// (a filter's name, its patterns and the suffix a name without one gets, "zip").
    struct SaveTarget {
        QString title;
        QString suggestedName;
        QString filterName;
        QStringList patterns;
        QString defaultSuffix;
    };

    /// The portal's well-known name on the session bus.
    static QString portalService();

    /// Asks `service` on `connection` first (an empty service for a direct peer connection); a
    /// disconnected connection or a portal that does not answer leads to the app's own chooser,
    /// made in `engine` (none: no chooser, Unavailable).
    DesktopFileChooser(
        const QDBusConnection& connection, const QString& service, QQmlEngine* engine, QObject* parent = nullptr);

    /// Shows the chooser over `window`; `done` runs once, later, on the main thread. Nothing runs
    /// when this object is destroyed first.
    void chooseImage(QWindow* window, Done done);
    /// As chooseImage, for a file of `filter`.
    void chooseFile(QWindow* window, const FileFilter& filter, Done done);
    /// As chooseImage, for up to `maxCount` images at once; the local files among those chosen (the
    /// portal's chooser cannot be held to the count).
    void chooseImages(QWindow* window, int maxCount, DoneMany done);
    /// As chooseImage, for the path of a new file; a file chosen there is replaced by the caller.
    void chooseSaveFile(QWindow* window, const SaveTarget& target, Done done);

    /// The folders the app's own chooser tries first: Pictures to open, the documents folder to
    /// save, then the home folder.
    [[nodiscard]] static QStringList startFolders(bool saving);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

private:
    struct Request;
    void open(QWindow* window, const Request& request, DoneMany done);
    void askPortal(QWindow* window, const Request& request, DoneMany done);
    void showOwnChooser(QWindow* window, const Request& request, DoneMany done);

    QDBusConnection connection_;
    QString service_;
    QPointer<QQmlEngine> engine_;
    // Open portal requests by their request object's path.
    QHash<QString, DoneMany> pending_;
    int nextToken_ = 0;
};

} // namespace ui
