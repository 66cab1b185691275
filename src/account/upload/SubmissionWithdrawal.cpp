/*
 * Both functions delete the submission at the service first and clear the local folder only after
 * that succeeded, so a failed DELETE leaves the copies in place. The request is made directly,
 * without the retries of sendUploadRequest.
 */
#include "account/upload/SubmissionWithdrawal.h"

#include "account/AccountError.h"
#include "account/upload/EventPhotoUpload.h"
#include "core/Failure.h"

namespace account::upload {

namespace {

void deleteSubmission(const UploadRequest& request, const std::string& submissionId)
{
    const core::json::Value answer = request("/v1/me/events/submissions/" + submissionId, "DELETE", std::nullopt);
    // An answer that is not an object counts as a failure and stops the caller before it clears
    // the folder.
    core::check(answer.isObject());
}

} // namespace

void withdrawSubmission(const UploadRequest& request, const std::string& userId, const std::string& submissionId)
{
    const EventPhotoUpload upload(userId, submissionId);
    deleteSubmission(request, submissionId);
    upload.clear();
}

void cancelUnfinishedUpload(const UploadRequest& request, const EventPhotoUpload& upload)
{
    try {
        deleteSubmission(request, upload.uploadId());
    } catch (const AccountError& error) {
        if (error.status() != 404) {
            throw;
        }
    }
    upload.clear();
}

} // namespace account::upload
