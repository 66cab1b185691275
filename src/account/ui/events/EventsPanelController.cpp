/*
 * Connects a QML page to the events panel that its room makes. setRoom creates the panel and sets
 * up three feeds: the panel's change callback and the room's two signals. User actions are passed
 * to the panel, and a change it reports runs rebuild, which turns its state and params into keyed
 * items and then signals QML. Without a panel, actions do nothing and the properties read as false
 * or empty.
 */
#include "account/ui/events/EventsPanelController.h"

#include "account/events/EventsPanel.h"
#include "account/ui/events/EventsItems.h"

namespace account::ui::events {

EventsPanelController::EventsPanelController(QObject* parent)
    : QObject(parent)
{
}

EventsPanelController::~EventsPanelController()
{
    // Ends the panel while the other members still exist. Left to member order, items_ would be
    // destroyed first, and a change callback during the panel's end would apply items to a dead
    // model.
    panel_.reset();
}

void EventsPanelController::setRoom(EventsRoom* room)
{
    // Setting the same room again must not throw away the panel and what it holds.
    if (room_ == room) {
        return;
    }
    // Cut the old feeds before the panel is replaced, or the old room would go on feeding the new
    // panel. On the first call both connections are empty, and disconnecting them does nothing.
    disconnect(referencesFeed_);
    disconnect(participateFeed_);
    panel_.reset();
    room_ = room;
    if (room_ != nullptr) {
        panel_ = room_->makePanel();
        panel_->setChanged([this] { rebuild(); });
        // With this as context the connection ends with the controller. room_ can turn null by
        // itself, so both pointers are checked at each signal.
        referencesFeed_ = connect(room_, &EventsRoom::referencesChanged, this, [this] {
            if (panel_ && room_) {
                panel_->setReferences(room_->references());
            }
        });
        participateFeed_ = connect(room_, &EventsRoom::canParticipateChanged, this, [this] {
            if (panel_ && room_) {
                panel_->setCanParticipate(room_->canParticipate());
            }
        });
    }
    // Fills the items from the new panel without waiting for its first change, or clears them when
    // the room is null. It runs before roomChanged, so listeners already find the new items.
    rebuild();
    Q_EMIT roomChanged();
}

bool EventsPanelController::busy() const
{
    return panel_ && panel_->state().busy;
}

bool EventsPanelController::confirmOpen() const
{
    return panel_ && panel_->state().confirmOpen;
}

QString EventsPanelController::summary() const
{
    return panel_ ? lockSummary(panel_->state()) : QString();
}

void EventsPanelController::rebuild()
{
    // No panel means no items, but the signal is still needed: busy, confirmOpen and summary have
    // just fallen back to their defaults.
    if (!panel_) {
        items_.apply({});
        Q_EMIT stateChanged();
        return;
    }
    const account::events::EventsPanelParams& params = panel_->params();
    EventsView view;
    view.signedIn = params.user.has_value();
    view.userId = params.user ? QString::fromStdString(params.user->id) : QStringLiteral("null");
    view.canParticipate = params.canParticipate;
    view.loginGame = QString::fromStdString(params.loginGame);
    view.references = params.references;
    items_.apply(eventsItems(panel_->state(), view));
    Q_EMIT stateChanged();
}

// Defines the actions without arguments, each a null check and one panel call. Declarations stay
// written out in the header, where moc reads them.
#define EVENTS_FORWARD(name, call)                                                                                     \
    void EventsPanelController::name()                                                                                 \
    {                                                                                                                  \
        if (panel_) {                                                                                                  \
            panel_->call();                                                                                            \
        }                                                                                                              \
    }

// The first name is the one QML calls, the second the panel's; they differ in places, as with
// refresh and requestRefresh.
EVENTS_FORWARD(refresh, requestRefresh)
EVENTS_FORWARD(previousPage, previousCatalogPage)
EVENTS_FORWARD(nextPage, nextCatalogPage)
EVENTS_FORWARD(newerHistory, newerHistory)
EVENTS_FORWARD(olderHistory, olderHistory)
EVENTS_FORWARD(previousPoints, previousPoints)
EVENTS_FORWARD(nextPoints, nextPoints)
EVENTS_FORWARD(toggleRules, toggleRules)
EVENTS_FORWARD(copyCommand, copyVerifyCommand)
EVENTS_FORWARD(verify, submitVerification)
EVENTS_FORWARD(openConfirm, openConfirm)
EVENTS_FORWARD(dismissConfirm, dismissConfirm)
EVENTS_FORWARD(confirmLock, confirmLock)
EVENTS_FORWARD(pickPhotos, pickPhotos)
EVENTS_FORWARD(submitPhotos, submitPhotos)
EVENTS_FORWARD(cancelUpload, cancelUpload)

#undef EVENTS_FORWARD

void EventsPanelController::choosePeriod(const QString& period)
{
    if (panel_) {
        panel_->choosePeriod(period.toStdString());
    }
}

void EventsPanelController::chooseEvent(const QString& id)
{
    if (panel_) {
        panel_->chooseEvent(id.toStdString());
    }
}

void EventsPanelController::setQq(const QString& text)
{
    // Typed text goes on unchanged, as UTF-8; no trimming or digit check happens at this level.
    if (panel_) {
        panel_->setVerifyQq(text.toStdString());
    }
}

void EventsPanelController::setCode(const QString& text)
{
    if (panel_) {
        panel_->setVerifyCode(text.toStdString());
    }
}

void EventsPanelController::chooseTrack(const QString& id)
{
    if (panel_) {
        panel_->chooseTrack(id.toStdString());
    }
}

void EventsPanelController::chooseButton(int button)
{
    if (panel_) {
        panel_->chooseButton(button);
    }
}

void EventsPanelController::setTarget(const QString& text)
{
    if (panel_) {
        panel_->setGoalTarget(text.toStdString());
    }
}

void EventsPanelController::setAccuracy(const QString& text)
{
    if (panel_) {
        panel_->setGoalAccuracy(text.toStdString());
    }
}

void EventsPanelController::setNotes(const QString& text)
{
    if (panel_) {
        panel_->setGoalNotes(text.toStdString());
    }
}

void EventsPanelController::refreshReference()
{
    // Calls the callback in the params directly instead of a panel method, so it checks busy
    // itself, and also that a callback is set.
    if (panel_ && !panel_->state().busy && panel_->params().onRefreshReference) {
        panel_->params().onRefreshReference();
    }
}

void EventsPanelController::setPhotoChart(const QString& text)
{
    if (panel_) {
        panel_->setPhotoChart(text.toStdString());
    }
}

void EventsPanelController::setPhotoNote(const QString& text)
{
    if (panel_) {
        panel_->setPhotoNote(text.toStdString());
    }
}

void EventsPanelController::withdrawSubmission(const QString& id)
{
    if (panel_) {
        panel_->withdrawSubmission(id.toStdString());
    }
}

} // namespace account::ui::events
