/*
 * Keeps the photos, chart and note for the current round in the shared state, restores them from
 * stored drafts and starts afresh once the service has the upload. reconcile() reads the drafts
 * when the user, event or round changes; start() then makes the form ready and creates the picker.
 * Picked paths come back through acceptPicked(), which also removes files no longer needed.
 * photoReady guards the setters, the picker and the draft writes, so nothing is stored before the
 * read has answered.
 */
#include "account/events/PhotoForm.h"

#include "account/AccountService.h"
#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventTexts.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoPicker.h"
#include "account/upload/EventPhotoUpload.h"
#include "account/upload/PhotoDraftValues.h"

#include "core/SecureRandom.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

namespace account::events {

using core::json::Value;

// Joins the paths for the draft's single text field: "a" and "b" give "a\nb", and an empty list
// gives an empty text.
std::string photoPathLines(const std::vector<std::string>& paths)
{
    std::string joined;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        joined += index == 0 ? "" : "\n";
        joined += paths[index];
    }
    return joined;
}

PhotoForm::PhotoForm(PanelContext& context)
    : context_(context)
{
}

// Defined here, where EventPhotoPicker is a complete type, since the unique_ptr has to delete it.
PhotoForm::~PhotoForm() = default;

// On a changed key everything of the old round is dropped before the new drafts are read, so its
// fields can't show up or be saved under the next round. Without a key the form stays empty and
// not ready.
void PhotoForm::reconcile()
{
    EventsState& state = context_.state;
    const Value* round = state.currentRound();
    std::optional<std::string> key;
    if (context_.params.user && round != nullptr && state.submissionOpen(context_.params.canParticipate)) {
        key = context_.userId() + "|" + state.selected + "|" + jsonText(round, "id");
    }
    if (key_ != key) {
        key_ = key;
        PanelContext::restart(read_);
        PanelContext::restart(write_);
        // The picker goes with the old key; start() makes another when the new drafts have been
        // read.
        picker_.reset();
        state.photoReady = false;
        state.photoNote.clear();
        state.photoChart.clear();
        state.photoUris.clear();
        state.uploadId.clear();
        state.uploadPrepared = false;
        state.uploadProgress.reset();
        state.uploadError.reset();
        if (key) {
            readDrafts();
        }
    }
    // Runs on every pass and not just on a new key, because the submissions can change while the
    // round stays the same. It does nothing until photoReady is set.
    resetSubmitted();
}

void PhotoForm::stop()
{
    PanelContext::restart(read_);
    PanelContext::restart(write_);
    picker_.reset();
}

// Called only with a key, so there is a current round whose id goes into the prefix. Restoring the
// paths and checking the prepared upload are done in the I/O work, and Main just copies the
// results.
void PhotoForm::readDrafts()
{
    const std::string user = context_.userId();
    const std::string prefix
        = EventDrafts::photoPrefix(user, context_.state.selected, jsonText(context_.state.currentRound(), "id"));
    prefix_ = prefix;
    auto drafts = context_.drafts;
    context_.launch(
        read_.alive,
        [drafts, prefix, user] {
            const PhotoDraft draft = drafts->readPhotos(prefix);
            Value read = Value::object();
            read.set("note", Value::string(draft.note));
            read.set("chart", Value::string(draft.chart));
            std::vector<Value> paths;
            // Only the user's own picked photos come back, and only an id that may name a folder.
            for (std::string& path : upload::restorePhotoPaths(user, draft.uris)) {
                paths.push_back(Value::string(std::move(path)));
            }
            read.set("uris", Value::array(std::move(paths)));
            const std::string id = upload::restoreUploadId(draft.uploadId);
            read.set("id", Value::string(id));
            // Checked under the restored id, not the stored one, so the flag belongs to the id the
            // form goes on with.
            read.set("prepared", Value::boolean(upload::EventPhotoUpload(user, id).isPrepared()));
            return read;
        },
        [this](Value read) {
            EventsState& state = context_.state;
            state.photoNote = jsonText(read, "note");
            state.photoChart = jsonText(read, "chart");
            state.photoUris.clear();
            if (const Value* paths = read.find("uris")) {
                for (const Value& path : paths->elements()) {
                    state.photoUris.emplace_back(path.asString());
                }
            }
            state.uploadId = jsonText(read, "id");
            state.uploadPrepared = jsonTrue(&read, "prepared");
            start();
        },
        [this](std::exception_ptr failure) {
            // Unreadable drafts start an empty form under a new id, which picks photos all the same.
            (void)context_.failureText(failure, GENERAL_FAILURE);
            // Note, chart and photos were already emptied by reconcile(), so only the upload's own
            // fields are set here.
            context_.state.uploadId = core::randomUuid();
            context_.state.uploadPrepared = false;
            start();
        });
}

// The common end of a successful and a failed read; uploadId must be set before it is called, as
// the draft write and resetSubmitted() both use it.
void PhotoForm::start()
{
    EventsState& state = context_.state;
    state.uploadProgress.reset();
    state.uploadError.reset();
    state.uploadClock = context_.collaborators.clock.monotonicMillis();
    // Must come before scheduleDraft(), which otherwise returns without writing, and before the
    // notification that lets resetSubmitted() compare the restored id.
    state.photoReady = true;
    // Without a photo source there is no picker and pickPhotos() does nothing, but chart and note
    // still work.
    if (context_.collaborators.photos != nullptr) {
        picker_ = std::make_unique<upload::EventPhotoPicker>(
            *context_.collaborators.photos, context_.scope, context_.userId(), [this] { return canPick(); },
            [this](std::optional<std::vector<std::string>> paths, std::optional<std::string> error) {
                acceptPicked(std::move(paths), std::move(error));
            });
    }
    scheduleDraft();
    context_.notify();
}

// One write follows the last of several quick changes, since each call cancels the timer before
// it. The values are copied now, while prefix_ is read when the timer fires; reconcile() and
// stop() cancel the timer, so that prefix is still the right one.
void PhotoForm::scheduleDraft()
{
    const EventsState& state = context_.state;
    if (!state.photoReady) {
        return;
    }
    PanelContext::restart(write_);
    PhotoDraft draft { state.photoNote, state.photoChart, photoPathLines(state.photoUris), state.uploadId };
    std::weak_ptr<bool> life = context_.life;
    auto alive = write_.alive;
    write_.timer
        = context_.collaborators.main.postDelayed(PanelContext::DRAFT_DELAY_MILLIS, [this, life, alive, draft] {
              if (life.expired() || !*alive) {
                  return;
              }
              auto drafts = context_.drafts;
              core::Clock* clock = &context_.collaborators.clock;
              const std::string prefix = prefix_;
              context_.launch(
                  alive,
                  [drafts, prefix, draft, clock] {
                      // A failed commit shows nothing; the next change writes again.
                      (void)drafts->writePhotos(prefix, draft, clock->wallMillis());
                      return Value::object();
                  },
                  [](Value) {}, context_.triedAgainLater());
          });
}

// Looks for the submission that has this form's upload id. With status "uploading" the form is
// kept so that sending can go on; any other status empties it.
void PhotoForm::resetSubmitted()
{
    EventsState& state = context_.state;
    if (!state.photoReady || state.uploadId.empty() || !state.detail) {
        return;
    }
    for (const Value* submission : objectsIn(&*state.detail, "submissions")) {
        if (jsonText(submission, "id") != state.uploadId) {
            continue;
        }
        if (jsonText(submission, "status") == "uploading") {
            return;
        }
        // The service holds this upload in review already: the form starts again.
        state.photoNote.clear();
        state.photoChart.clear();
        state.photoUris.clear();
        // The new id no longer matches that submission, so the next pass doesn't empty the form
        // again. photoReady stays true and the picker is kept.
        state.uploadId = core::randomUuid();
        state.uploadPrepared = false;
        state.uploadProgress.reset();
        state.uploadError.reset();
        scheduleDraft();
        return;
    }
}

// Asked by the picker as well as by pickPhotos(). The account signed in now must be the one the
// panel was opened for, because picked files are kept per user.
bool PhotoForm::canPick() const
{
    const EventsState& state = context_.state;
    if (state.photoLocked() || !state.photoReady || !context_.params.user) {
        return false;
    }
    const std::optional<AccountUser>& signedIn = context_.collaborators.service.state().value().user;
    return signedIn && signedIn->id == context_.params.user->id;
}

// The form may have been locked or closed while the picker was open, so its state is checked again
// here. Either argument may be missing: without paths the present photos stay.
void PhotoForm::acceptPicked(std::optional<std::vector<std::string>> paths, std::optional<std::string> error)
{
    EventsState& state = context_.state;
    const std::string user = context_.userId();
    if (state.photoLocked() || !state.photoReady) {
        // The files were written for this form; a locked one never takes them.
        if (paths) {
            context_.scope.launch(core::Dispatchers::io(),
                [user, picked = std::move(*paths)] { upload::deletePickedPhotos(user, picked); });
        }
        return;
    }
    if (paths) {
        // The old list is moved out before the new one takes its place, as the cleanup needs both.
        std::vector<std::string> previous = std::move(state.photoUris);
        state.photoUris = std::move(*paths);
        auto drafts = context_.drafts;
        // What the new pick replaced goes, unless another round's draft still names it.
        context_.scope.launch(core::Dispatchers::io(),
            [drafts, user, prefix = prefix_, previous = std::move(previous), current = state.photoUris] {
                std::vector<std::string> kept = drafts->draftedPhotos(user, prefix);
                // The current photos count as kept too, so a file that is in both the old and the
                // new pick isn't deleted.
                kept.insert(kept.end(), current.begin(), current.end());
                upload::deleteReplacedPhotos(user, previous, kept);
            });
        scheduleDraft();
    }
    // Also runs after a good pick, where the missing error clears the text of an earlier one.
    state.uploadError = std::move(error);
    context_.notify();
}

// A locked or unread form ignores the text without a notification; otherwise it is cut to the
// limit of 200 before it is stored.
void PhotoForm::setChart(const std::string& text)
{
    EventsState& state = context_.state;
    if (state.photoLocked() || !state.photoReady) {
        return;
    }
    state.photoChart = cutInput(text, 200);
    scheduleDraft();
    context_.notify();
}

void PhotoForm::setNote(const std::string& text)
{
    EventsState& state = context_.state;
    if (state.photoLocked() || !state.photoReady) {
        return;
    }
    state.photoNote = cutInput(text, 2000);
    scheduleDraft();
    context_.notify();
}

void PhotoForm::pickPhotos()
{
    // picker_ is empty until start() has run and again after stop(), so an early or late call
    // opens nothing.
    if (picker_ && canPick()) {
        picker_->open();
    }
}

} // namespace account::events
