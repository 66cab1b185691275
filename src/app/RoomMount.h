#pragma once

#include "core/async/Subscription.h"
#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/root/DjmaxRoomController.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QJSEngine;
class QQmlEngine;

namespace djmax::ui {
class NavigationSessions;
class RoomPages;
} // namespace djmax::ui

namespace ui {
class DesktopLinks;
}

namespace app {

class DjmaxApplication;
class UserGameGraph;

/// Where the root window finds the DJMAX room while nobody is signed in: the guest's data space
/// opened as a player graph, with the room's controller over it. A guest space without a player
/// starts in demo mode, so the room has records to show. One per QML engine, as the singleton
/// `RoomMount`.
class RoomMount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Null until the guest's graph is open.
    Q_PROPERTY(djmax::ui::DjmaxRoomController* room READ room NOTIFY roomChanged FINAL)
    /// The session of the player graph the account root shows; the room is made over that graph.
    Q_PROPERTY(QString session READ session WRITE setSession NOTIFY roomChanged FINAL)

public:
    // No default constructor: QML then takes the engine's instance from create(), not one of its own.
    explicit RoomMount(QObject* parent);
    ~RoomMount() override;

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static RoomMount* of(QQmlEngine& engine);
    static RoomMount* create(QQmlEngine* engine, QJSEngine* script);

    /// Opens the guest's graph in the application's scope, then makes the room on Main. Once; later
    /// calls do nothing. `application` outlives the mount.
    void start(DjmaxApplication& application, std::shared_ptr<const djmax::ui::RoomPages> pages);

    [[nodiscard]] djmax::ui::DjmaxRoomController* room() const { return room_.get(); }
    [[nodiscard]] QString session() const;
    /// Makes the room over the application's open graph when its session is `session`; an empty one
    /// takes the room away.
    void setSession(const QString& session);

    /// How the room preloads jackets: `fetch` brings the jacket at an address into the image disk
    /// cache (on a worker), for the archive at `archiveBase`. Before start.
    void setJackets(std::string archiveBase, std::function<bool(const std::string&)> fetch);

    /// What the room's B100 image export is made with; without it the room has no export. Before
    /// start.
    void setB100Export(djmax::ui::B100Export::Environment environment);
    /// The version whose release notes the room offers once; the running app's unless told. Before
    /// a room is made.
    void setReleaseVersion(std::string version);

Q_SIGNALS:
    void roomChanged();

private:
    void mount(std::shared_ptr<UserGameGraph> graph);
    void unmount();
    void mountB100Export();

    DjmaxApplication* application_ = nullptr;
    std::shared_ptr<const djmax::ui::RoomPages> pages_;
    std::shared_ptr<djmax::ui::NavigationSessions> sessions_;
    // Where the Steam pages open store pages and announcements.
    std::unique_ptr<ui::DesktopLinks> links_;
    std::string archiveBase_;
    std::function<bool(const std::string&)> fetchJacket_;
    std::optional<djmax::ui::B100Export::Environment> b100_;
    std::string releaseVersion_;
    bool started_ = false;
    // The graph outlives the room that reads its repository.
    std::shared_ptr<UserGameGraph> graph_;
    std::unique_ptr<djmax::ui::DjmaxRoomController> room_;
    core::Subscription demoFeed_;
    bool demoChecked_ = false;
};

} // namespace app
