#include "account/events/EventsPanel.h"

#include "account/upload/EventPhotoFiles.h"

#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"

namespace account::events {

EventsPanel::EventsPanel(Collaborators collaborators, EventsPanelParams params)
    : context_(std::move(collaborators), std::move(params))
{
    context_.reconcile = [this] { reconcile(); };
    if (context_.params.user) {
        // Old groups go at each opening, so the file stays far below its cap.
        auto drafts = context_.drafts;
        // Picked photos that no draft names any more and that a week did not bring back go too.
        context_.scope.launch(
            core::Dispatchers::io(), [drafts, user = context_.params.user->id, clock = &context_.collaborators.clock] {
                try {
                    (void)drafts->prune(user);
                    if (upload::isFolderId(user)) {
                        (void)upload::sweepPickedPhotos(user, drafts->draftedPhotos(user), clock->wallMillis());
                    }
                } catch (const core::Failure&) {
                    // Drafts that cannot be read name no photo for sure, so none is swept; the forms
                    // say so when they read them.
                }
            });
    }
    clock_.start();
    context_.notify();
}

EventsPanel::~EventsPanel()
{
    *context_.life = false;
    catalog_.stop();
    clock_.stop();
    points_.stop();
    reference_.stop();
    goal_.stop();
    photos_.stop();
    context_.scope.cancel();
}

void EventsPanel::reconcile()
{
    catalog_.reconcile();
    points_.reconcile();
    reference_.reconcile();
    goal_.reconcile();
    photos_.reconcile();
    clock_.reconcile();
}

void EventsPanel::setReferences(std::map<std::int32_t, EventReference> references)
{
    context_.params.references = std::move(references);
    context_.notify();
}

void EventsPanel::setCanParticipate(bool canParticipate)
{
    if (canParticipate != context_.params.canParticipate) {
        context_.params.canParticipate = canParticipate;
        context_.notify();
    }
}

void EventsPanel::toggleRules()
{
    context_.state.rulesOpen = !context_.state.rulesOpen;
    context_.notify();
}

} // namespace account::events
