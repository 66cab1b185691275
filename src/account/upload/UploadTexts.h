#pragma once

#include "account/upload/EventUploadProgress.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace account::upload {

/// The one sentence a failed upload run shows: where it stopped (the last progress), why (the
/// failure's text, or a fixed one for file and unexpected failures, addresses left out), and
/// whether the submit may have reached the service anyway, in which case it asks to retry the
/// same record rather than make a new one. No failure reads as an unexpected one; a PhotoRefused
/// reads as its own text alone.
[[nodiscard]] std::string uploadFailureText(
    const std::optional<EventUploadProgress>& progress, const std::exception_ptr& failure);

/// A byte count as the progress view shows it: "%.0f KB" below 1 MiB, "%.2f MB" from there.
[[nodiscard]] std::string uploadSizeText(std::int64_t bytes);

// The failures the upload's steps raise, and what the progress view shows while it runs.
namespace texts {

inline constexpr std::string_view kPickerUnavailable = "当前无法打开照片选择器";
inline constexpr std::string_view kPickerUnreadable = "照片读取失败，请选择有效且不超过32MB的图片";
inline constexpr std::string_view kPickerSwitched = "账号或页面已切换";
inline constexpr std::string_view kImageUnreadable = "无法读取图片";
inline constexpr std::string_view kConversionFailed = "照片转换失败";
inline constexpr std::string_view kPhotoTooLarge = "照片超过10MB，请裁剪后重试";
inline constexpr std::string_view kPhotoUnreadable = "无法读取照片";
inline constexpr std::string_view kPickAgain = "请重新选择照片";
inline constexpr std::string_view kPhotoCacheCleared = "照片缓存已清理，请重新选择";
inline constexpr std::string_view kContentFixed = "这次上传已固定内容，请先取消未完成的上传后再修改";
inline constexpr std::string_view kCacheNotCreated = "无法创建上传缓存";
inline constexpr std::string_view kCacheNotPruned = "无法清理上传缓存";
inline constexpr std::string_view kContentNotSaved = "无法保存上传内容";
inline constexpr std::string_view kContentUnreadable = "无法读取上传内容";
inline constexpr std::string_view kPartsIncomplete = "上传缓存不完整，请重新选择照片";
inline constexpr std::string_view kDamagedUpload = "本次上传缓存已清理或损坏，请取消未完成的上传后重新选择照片";
inline constexpr std::string_view kSubmitUnconfirmed = "提交结果未确认，请重试原记录";

inline constexpr std::string_view kRegisteringStage = "准备上传记录";
inline constexpr std::string_view kSubmittingStage = "照片已传完，等待服务器确认提交";

// The stages of one photo; `place` is "2/3", the photo among the run's photos.
[[nodiscard]] std::string preparingPhotoStage(std::string_view place);
[[nodiscard]] std::string registeringPhotoStage(std::string_view place);
[[nodiscard]] std::string reusedPhotoStage(std::string_view place);
[[nodiscard]] std::string uploadingPhotoStage(std::string_view place);
/// Whether `stage` is one of uploadingPhotoStage's: the stage bytes are sent in, with a rate.
[[nodiscard]] bool isUploadingStage(std::string_view stage);
[[nodiscard]] std::string verifyingPhotoStage(std::string_view place);
/// The part among the photo's parts, `place` as "1/4".
[[nodiscard]] std::string partDetail(std::string_view place);

} // namespace texts

} // namespace account::upload
