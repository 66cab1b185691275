#pragma once

#include "ui/room/RoomNames.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ui::room {

/// A room that slides over the game rooms: its name (what a sign-in's target calls it), the page
/// its host shows while it is open, and whether it is open. Each opening of a closed room is a new
/// generation, which builds the page afresh. The host's back gesture closes it only while the room
/// lets it; its own close always does. Main thread.
class OverlayRoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rooms make their overlay rooms.")
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    /// The page over the game rooms; it gets `room`, `interactive` and a `close()` signal.
    Q_PROPERTY(QUrl page READ page CONSTANT FINAL)
    Q_PROPERTY(bool open READ open NOTIFY openChanged FINAL)
    Q_PROPERTY(int generation READ generation NOTIFY openChanged FINAL)
    /// The host's back gesture may close the room now.
    Q_PROPERTY(bool canDismiss READ canDismiss NOTIFY canDismissChanged FINAL)

public:
    ~OverlayRoom() override;

    [[nodiscard]] QString name() const { return name_; }
    [[nodiscard]] QUrl page() const { return page_; }
    [[nodiscard]] bool open() const { return open_; }
    [[nodiscard]] int generation() const { return generation_; }
    [[nodiscard]] virtual bool canDismiss() const { return true; }
    /// The owner of the room is signed in, which is what a sign-in that asked for it waits for.
    [[nodiscard]] virtual bool signedIn() const = 0;

    /// Opens the room; a closed room opens as a new generation.
    Q_INVOKABLE void openRoom();
    Q_INVOKABLE void closeRoom();

Q_SIGNALS:
    void openChanged();
    void canDismissChanged();

protected:
    OverlayRoom(QString name, QUrl page, QObject* parent);

    /// The room has just opened or closed, before anyone is told: what the page reads is made or
    /// let go here.
    virtual void prepareOpen() { }
    /// Everyone was told that the room opened or closed.
    virtual void followOpen() { }

private:
    QString name_;
    QUrl page_;
    bool open_ = false;
    int generation_ = 0;
};

} // namespace ui::room
