#pragma once

#include "ui/room/RoomNames.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace ui::room {

/// Where a room stands, as its screens see it, and the moves they may ask of it. The room keeps
/// it current; screens read it and follow `changed`, and never reach into the room itself.
/// Main thread only.
class RoomView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its own view.")
    Q_PROPERTY(QString route READ route NOTIFY changed FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY changed FINAL)
    Q_PROPERTY(bool twoPane READ twoPane NOTIFY changed FINAL)
    Q_PROPERTY(bool foreground READ foreground NOTIFY changed FINAL)
    /// The room has a first-run guide that replayGuide shows.
    Q_PROPERTY(bool guideAvailable READ guideAvailable CONSTANT FINAL)

public:
    /// The room's route ("home" under the tabs), its tab, whether a route shows beside the tab's
    /// page, and whether the room is in the foreground (shown, its window exposed).
    struct Place {
        QString route = QStringLiteral("home");
        int tab = 0;
        bool twoPane = false;
        bool foreground = false;

        bool operator==(const Place&) const = default;
    };

    /// How the room carries out its screens' moves, and whether it has a page for a route.
    struct Moves {
        std::function<void(const QString& route)> go;
        std::function<void()> back;
        std::function<void(int tab)> selectTab;
        std::function<bool(const QString& route)> hasRoute;
        /// Shows the room's guide in its place, and ends it; absent where the room has none.
        std::function<void()> replayGuide;
        std::function<void()> finishGuide;
    };

    explicit RoomView(Moves moves, QObject* parent = nullptr);

    [[nodiscard]] const Place& place() const { return place_; }
    [[nodiscard]] QString route() const { return place_.route; }
    [[nodiscard]] int tab() const { return place_.tab; }
    [[nodiscard]] bool twoPane() const { return place_.twoPane; }
    [[nodiscard]] bool foreground() const { return place_.foreground; }
    [[nodiscard]] bool guideAvailable() const { return static_cast<bool>(moves_.replayGuide); }
    /// The room moved; announced only when something changed.
    void setPlace(const Place& place);

    /// What the last move to a route handed the route's screen (see go), empty when it handed nothing.
    [[nodiscard]] const QVariantMap& arguments() const { return arguments_; }

    Q_INVOKABLE void go(const QString& route);
    /// Goes to `route` handing its screen `arguments` (the toolbox asks the B100 image for the
    /// palette on screen); they stand until the next move to a route.
    Q_INVOKABLE void go(const QString& route, const QVariantMap& arguments);
    Q_INVOKABLE void back();
    Q_INVOKABLE void selectTab(int tab);
    /// Whether a screen of the room put a page of its own on `route`; menus leave out the others.
    Q_INVOKABLE bool hasRoute(const QString& route) const;
    /// "使用引导": the guide from its first step, storing nothing, until finishGuide.
    Q_INVOKABLE void replayGuide();
    /// The guide is done: the room shows again.
    Q_INVOKABLE void finishGuide();

Q_SIGNALS:
    void changed();

protected:
    /// Takes `place` without announcing it; true when something changed.
    bool replacePlace(const Place& place);

private:
    Moves moves_;
    Place place_;
    QVariantMap arguments_;
};

} // namespace ui::room
