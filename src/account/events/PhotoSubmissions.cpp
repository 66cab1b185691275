#include "account/events/PhotoSubmissions.h"

#include "account/AccountError.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/events/EventTexts.h"
#include "account/events/PanelActions.h"
#include "account/events/PanelContext.h"
#include "account/events/PhotoForm.h"
#include "account/upload/EventPhotoUpload.h"
#include "account/upload/SubmissionWithdrawal.h"
#include "account/upload/UploadTexts.h"

#include "core/SecureRandom.h"
#include "core/async/Clock.h"

#include <memory>

namespace account::events {

using core::json::Value;

namespace {

/// The upload's request function: the screen's own request as the panel's user.
upload::UploadRequest uploadRequestOf(AccountService* service, const std::optional<AccountUser>& user, bool can)
{
    return [service, user, can](const std::string& path, const std::string& method, const std::optional<Value>& body) {
        return eventRequest(*service, user, can, path, method, body);
    };
}

} // namespace

PhotoSubmissions::PhotoSubmissions(PanelContext& context, PanelActions& actions, PhotoForm& form)
    : context_(context)
    , actions_(actions)
    , form_(form)
{
}

void PhotoSubmissions::submit()
{
    EventsState& state = context_.state;
    const Value* round = state.currentRound();
    if (state.busy || !state.photoReady || state.photoUris.empty() || round == nullptr) {
        return;
    }
    const std::string id = state.uploadId;
    const std::string user = context_.userId();
    state.uploadError.reset();
    state.uploadProgress = upload::EventUploadProgress { UPLOAD_CHECKING_STAGE, 0, 0, 0,
        context_.collaborators.clock.monotonicMillis(), upload::EventUploadStep::PREPARING, {} };
    const PhotoDraft draft { state.photoNote, state.photoChart, photoPathLines(state.photoUris), id };
    const std::vector<std::string> photos = state.photoUris;
    const std::string roundId = jsonText(round, "id");
    const upload::UploadRequest request
        = uploadRequestOf(&context_.collaborators.service, context_.params.user, context_.params.canParticipate);
    auto drafts = context_.drafts;
    const std::string prefix = form_.prefix();
    core::Clock* clock = &context_.collaborators.clock;
    // The prepared flag as the disk tells it at the run's end, whichever way it ended.
    auto prepared = std::make_shared<bool>(false);
    std::weak_ptr<bool> life = context_.life;
    const auto ownForm = [this, id] { return context_.state.photoReady && context_.state.uploadId == id; };
    upload::EventPhotoUpload::OnProgress onProgress = [this, life, ownForm](const upload::EventUploadProgress& p) {
        if (!life.expired() && ownForm()) {
            context_.state.uploadProgress = p;
            context_.notify();
        }
    };
    upload::EventPhotoUpload::OnRemoteStart onRemoteStart = [this, life, ownForm] {
        if (!life.expired() && ownForm()) {
            context_.state.uploadPrepared = true;
            context_.notify();
        }
    };
    actions_.run(
        [=] {
            const upload::EventPhotoUpload run(user, id);
            try {
                if (!drafts->writePhotos(prefix, draft, clock->wallMillis())) {
                    throw AccountError(UPLOAD_RECORD_UNSAVED, 0);
                }
                run.upload(roundId, photos, draft.note, draft.chart, request, onProgress, onRemoteStart);
            } catch (...) {
                *prepared = run.isPrepared();
                throw;
            }
            (void)drafts->clearPhotos(prefix);
            *prepared = run.isPrepared();
            return Value::object();
        },
        [this, ownForm] {
            EventsState& done = context_.state;
            if (ownForm()) {
                done.photoNote.clear();
                done.photoChart.clear();
                done.photoUris.clear();
                done.uploadProgress.reset();
                done.uploadId = core::randomUuid();
                done.uploadPrepared = false;
                form_.scheduleDraft();
            }
            done.noticeText = SUBMITTED_NOTICE;
        },
        [this, ownForm, prepared](std::exception_ptr failure) {
            if (!ownForm()) {
                return;
            }
            EventsState& failed = context_.state;
            failed.uploadError = upload::uploadFailureText(failed.uploadProgress, failure);
            // The failure text says where the run stopped; a stage like "正在上传第 1/1 张" would
            // read as if it still ran.
            failed.uploadProgress.reset();
            failed.uploadPrepared = *prepared;
        });
}

void PhotoSubmissions::cancelUpload()
{
    const EventsState& state = context_.state;
    if (state.busy || !state.photoReady || !state.uploadPrepared) {
        return;
    }
    const std::string id = state.uploadId;
    const std::string user = context_.userId();
    const upload::UploadRequest request
        = uploadRequestOf(&context_.collaborators.service, context_.params.user, context_.params.canParticipate);
    actions_.run(
        [request, user, id] {
            upload::cancelUnfinishedUpload(request, upload::EventPhotoUpload(user, id));
            return Value::object();
        },
        [this, id] {
            EventsState& done = context_.state;
            if (done.photoReady && done.uploadId == id) {
                done.uploadPrepared = false;
                done.uploadProgress.reset();
                done.uploadError.reset();
                done.uploadId = core::randomUuid();
                form_.scheduleDraft();
            }
        });
}

void PhotoSubmissions::withdraw(const std::string& submissionId)
{
    const EventsState& state = context_.state;
    if (state.busy || state.closed()) {
        return;
    }
    const std::string user = context_.userId();
    const upload::UploadRequest request
        = uploadRequestOf(&context_.collaborators.service, context_.params.user, context_.params.canParticipate);
    actions_.run(
        [request, user, submissionId] {
            upload::withdrawSubmission(request, user, submissionId);
            return Value::object();
        },
        [this, submissionId] {
            // The form's own record withdrawn from its card: its content is no longer fixed, and
            // the last run's progress and failure speak of a record that is gone.
            EventsState& done = context_.state;
            if (done.photoReady && done.uploadId == submissionId) {
                done.uploadPrepared = false;
                done.uploadProgress.reset();
                done.uploadError.reset();
            }
        });
}

} // namespace account::events
