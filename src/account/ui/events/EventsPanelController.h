/*
 * Declares the object a QML page creates to show and drive one events panel. The page sets the
 * room, binds to the items and the state properties, and calls the invokable methods. Form values
 * go in through the setters before the action that uses them, such as setQq and setCode before
 * verify.
 */
#pragma once

#include "account/ui/events/EventsRoom.h"

#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace account::events {
// A forward declaration is enough here because the constructor and destructor, which need the
// whole type to delete the panel, are defined in the .cpp.
class EventsPanel;
}

namespace account::ui::events {

/// One events page's panel over the room: its keyed items (eventsItems), the lock dialog, and the
/// user's actions, which the panel runs one at a time. A panel of its own is made when the room is
/// given and goes with the controller. Main thread.
class EventsPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::events::EventsRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool confirmOpen READ confirmOpen NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY stateChanged FINAL)

public:
    explicit EventsPanelController(QObject* parent = nullptr);
    ~EventsPanelController() override;

    [[nodiscard]] EventsRoom* room() const { return room_; }
    void setRoom(EventsRoom* room);
    // The model is the same object for the controller's whole life, so the property is CONSTANT;
    // what changes is its content.
    [[nodiscard]] design::KeyedListModel* items() { return &items_; }
    [[nodiscard]] bool busy() const;
    [[nodiscard]] bool confirmOpen() const;
    [[nodiscard]] QString summary() const;
    /// The panel, for tests; null without a room.
    [[nodiscard]] account::events::EventsPanel* panel() const { return panel_.get(); }

    Q_INVOKABLE void choosePeriod(const QString& period);
    Q_INVOKABLE void chooseEvent(const QString& id);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void newerHistory();
    Q_INVOKABLE void olderHistory();
    Q_INVOKABLE void previousPoints();
    Q_INVOKABLE void nextPoints();
    Q_INVOKABLE void toggleRules();
    Q_INVOKABLE void copyCommand();
    Q_INVOKABLE void setQq(const QString& text);
    Q_INVOKABLE void setCode(const QString& text);
    Q_INVOKABLE void verify();
    Q_INVOKABLE void chooseTrack(const QString& id);
    Q_INVOKABLE void chooseButton(int button);
    Q_INVOKABLE void setTarget(const QString& text);
    Q_INVOKABLE void setAccuracy(const QString& text);
    Q_INVOKABLE void setNotes(const QString& text);
    Q_INVOKABLE void openConfirm();
    Q_INVOKABLE void dismissConfirm();
    Q_INVOKABLE void confirmLock();
    Q_INVOKABLE void refreshReference();
    Q_INVOKABLE void setPhotoChart(const QString& text);
    Q_INVOKABLE void setPhotoNote(const QString& text);
    Q_INVOKABLE void pickPhotos();
    Q_INVOKABLE void submitPhotos();
    Q_INVOKABLE void cancelUpload();
    Q_INVOKABLE void withdrawSubmission(const QString& id);

Q_SIGNALS:
    void roomChanged();
    // One signal serves busy, confirmOpen and summary, so bindings to all three are read again
    // after each rebuild, changed or not.
    void stateChanged();

private:
    void rebuild();

    // Not owned: the pointer turns null when the room is destroyed elsewhere.
    QPointer<EventsRoom> room_;
    // Kept so that setRoom can cut just these two connections and leave others to the room alone.
    QMetaObject::Connection referencesFeed_;
    QMetaObject::Connection participateFeed_;
    std::unique_ptr<account::events::EventsPanel> panel_;
    design::KeyedListModel items_;
};

} // namespace account::ui::events
