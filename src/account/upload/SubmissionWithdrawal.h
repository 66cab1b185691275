#pragma once

#include "account/upload/UploadRequest.h"

#include <string>

namespace account::upload {

class EventPhotoUpload;

/// Withdraws the listed submission `submissionId` whose upload never finished (its card's "取消
/// 未完成的上传"): the id is checked first (a folder id, InvalidArgument "Failed requirement."
/// otherwise, and nothing is sent), then the DELETE goes out (every failure, a 404 too, ends it
/// before anything local is touched), then `userId`'s upload folder of that id is removed.
/// Worker thread.
void withdrawSubmission(const UploadRequest& request, const std::string& userId, const std::string& submissionId);

/// Drops the photo form's own unfinished upload: the DELETE of its submission (a 404, a record the
/// service never had or already dropped, counts as done), then its folder. Other failures leave
/// everything as it was. Worker thread.
void cancelUnfinishedUpload(const UploadRequest& request, const EventPhotoUpload& upload);

} // namespace account::upload
