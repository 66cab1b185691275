#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace djmax::ui {

/// Whether the room is in the player's sight: in the foreground, free to take back gestures, and
/// whether its home is on screen. The room frame and the host set the first two; the room says the
/// third as it follows them. Main only.
class RoomActivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its activity.")
    /// The room is in the foreground: its window is exposed and not minimised. Set by the room frame.
    Q_PROPERTY(bool resumed READ resumed WRITE setResumed NOTIFY changed FINAL)
    /// The host lets the room take back gestures (no page of the host covers it).
    Q_PROPERTY(bool roomBackAllowed READ roomBackAllowed WRITE setRoomBackAllowed NOTIFY changed FINAL)
    /// The home of the DJMAX room is on screen: its route, or its tab's page beside a route's.
    Q_PROPERTY(bool homeShowing READ homeShowing NOTIFY changed FINAL)

public:
    /// `moved` runs after a change the host or the frame set is announced: the room follows it.
    explicit RoomActivity(std::function<void()> moved, QObject* parent = nullptr);
    ~RoomActivity() override;
    RoomActivity(const RoomActivity&) = delete;
    RoomActivity& operator=(const RoomActivity&) = delete;

    [[nodiscard]] bool resumed() const { return resumed_; }
    void setResumed(bool resumed);
    [[nodiscard]] bool roomBackAllowed() const { return roomBackAllowed_; }
    void setRoomBackAllowed(bool allowed);
    [[nodiscard]] bool homeShowing() const { return homeShowing_; }
    /// The room's word on its home; announced when it changed.
    void setHomeShowing(bool showing);

Q_SIGNALS:
    void changed();

private:
    std::function<void()> moved_;
    bool resumed_ = false;
    bool roomBackAllowed_ = true;
    bool homeShowing_ = false;
};

} // namespace djmax::ui
