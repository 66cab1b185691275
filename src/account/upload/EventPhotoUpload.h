#pragma once

#include "account/upload/EventUploadProgress.h"
#include "account/upload/UploadRequest.h"
#include "core/json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace account::upload {

/// The resumable upload of one photo submission, addressed by (user id, upload id). Its content
/// is fixed on the device before anything is sent: the picked photos are copied into
/// "<caches>/qz-event-uploads/<user id>/<upload id>" with a manifest, and every retry sends
/// exactly those bytes under the same id until the service confirms the submission.
///
/// Every operation but isPrepared blocks a worker thread (never Main) and ends with its task's
/// cancellation; the callbacks are posted to Main, in order. Times are read from the task's
/// clock. One run at a time per object: the screen runs one action at a time.
class EventPhotoUpload {
public:
    using OnProgress = std::function<void(const EventUploadProgress& progress)>;
    using OnRemoteStart = std::function<void()>;

    /// InvalidArgument ("Failed requirement.") unless both ids are folder ids (isFolderId). Nothing
    /// is created on disk but the app's caches folder.
    EventPhotoUpload(std::string userId, std::string uploadId);

    [[nodiscard]] const std::string& userId() const { return userId_; }
    [[nodiscard]] const std::string& uploadId() const { return uploadId_; }
    /// The upload folder.
    [[nodiscard]] const std::string& directory() const { return directory_; }

    /// The content is fixed: the folder holds "manifest.json". A metadata query; any thread.
    [[nodiscard]] bool isPrepared() const;

    /// Deletes the upload folder with its content; a missing one is no failure.
    void clear() const;

    /// Fixes the content, or returns the manifest fixed before when round, note, chart and photo
    /// paths are the same (AccountError "这次上传已固定内容，请先取消未完成的上传后再修改" when they
    /// differ). A new preparation takes 1 to 6 photos of the user's picked-photo folder, prunes
    /// stale upload folders, copies and hashes each photo (a PREPARING progress each) and writes
    /// the manifest; when it fails or is cancelled before the manifest is written, its folder goes.
    /// A photo outside that folder or not named as the picker names them is refused with
    /// PhotoRefused "请重新选择照片", one gone, empty or too large with "照片缓存已清理，请重新选择".
    core::json::Value prepare(const std::string& round, const std::vector<std::string>& photos, const std::string& note,
        const std::string& chart, const OnProgress& onProgress) const;

    /// Prepares, checks the copies against the manifest, then (onRemoteStart first) creates the
    /// submission record, registers each photo by digest and size, sends in 32,768-byte parts the
    /// photos the service does not hold yet, commits each and submits the record. Returns once
    /// the service confirmed the submission and the folder and the picked photos (those of the
    /// user's picked-photo folder) are removed; otherwise throws the
    /// failure of the step that stopped it and keeps the folder. Requests are retried on 5xx and
    /// on connection failures (after 800 and 1,600 ms).
    void upload(const std::string& round, const std::vector<std::string>& photos, const std::string& note,
        const std::string& chart, const UploadRequest& request, const OnProgress& onProgress,
        const OnRemoteStart& onRemoteStart) const;

private:
    [[nodiscard]] std::string manifestPath() const;
    [[nodiscard]] core::json::Value copyPickedPhoto(const std::string& path, std::size_t index) const;
    void verifyPreparedPhotos(const std::vector<core::json::Value>& entries) const;

    std::string userId_;
    std::string uploadId_;
    std::string directory_;
};

/// "<caches>/qz-event-uploads": the folder of every user's upload folders.
[[nodiscard]] std::string eventUploadsRoot();

} // namespace account::upload
