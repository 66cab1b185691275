#pragma once

#include "ui/design/RoomBack.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace design {

class BackInput;

/// One progress step of a back gesture: progress 0 to 1, the pointer's y, the side it came from
/// (0 left, 1 right).
struct BackGestureStep {
    float progress = 0;
    float y = 0;
    int edge = 0;
};

/// Something inside a BackInput that back can reach. Among the handlers of one BackInput the one
/// made last that takes back now gets each back (so an inner or later page's handler wins): its item is enabled
/// (Item.enabled, the owner's own condition), `allowed` holds and so does the inherited RoomBack.allowed (what
/// hosts above let the room below them do). It registers when it enters the tree under a BackInput and leaves
/// when it goes.
// Subclasses name this base in full: Qt 6.4's QML type registrar does not look a base's bare name
// up in the namespace, and QML tooling would lose the inherited properties.
class BackHandlerItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY allowedChanged FINAL)

public:
    explicit BackHandlerItem(QQuickItem* parent = nullptr);
    ~BackHandlerItem() override;

    [[nodiscard]] bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);
    /// Enabled, allowed, and allowed by the hosts above.
    [[nodiscard]] bool takesBack() const;
    /// Grows with every handler made: QML builds a tree from the outside in and top to bottom.
    [[nodiscard]] std::uint64_t creation() const { return creation_; }

    /// Its BackInput is going away.
    void forgetInput();

    /// A back without a gesture: a key, the mouse's back button, or a swipe to a plain handler.
    virtual void handleBack() = 0;
    /// Whether it follows a swipe as it goes (else only a performed swipe reaches handleBack).
    [[nodiscard]] virtual bool predictive() const { return false; }
    virtual void gestureStarted() { }
    virtual void gestureProgressed(const BackGestureStep& step) { Q_UNUSED(step); }
    /// The swipe ended: `performed` when the back is to happen, else it was abandoned.
    virtual void gestureEnded(bool performed) { Q_UNUSED(performed); }

Q_SIGNALS:
    void allowedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    void attach();

    QPointer<BackInput> input_;
    QPointer<RoomBack> hosts_;
    bool allowed_ = true;
    std::uint64_t creation_;
};

} // namespace design
