#pragma once

#include <string_view>

// The user-facing texts of the desktop's image exports: saving into the Pictures folder, sharing
// through the clipboard and the file manager. Qt-free constants.
namespace ui::export_texts {

/// The account or the image changed while an export ran.
inline constexpr std::string_view kChanged = "账号或图片已变化，请重新生成";
/// A save that failed, one the disk refused, and a share that failed.
inline constexpr std::string_view kSaveFailed = "保存失败，请稍后重试";
inline constexpr std::string_view kSaveWriteFailed = "保存失败，请检查剩余空间";
inline constexpr std::string_view kShareFailed = "无法打开分享面板，请稍后重试";
/// "<image name>已保存到图片文件夹：<folder>".
inline constexpr std::string_view kSavedTo = "已保存到图片文件夹：";
inline constexpr std::string_view kSharedShown = "已复制到剪贴板，并在文件管理器中显示";
/// Only what was done: the clipboard, and the folder the file manager could not show, which follows.
inline constexpr std::string_view kSharedKept = "已复制到剪贴板，未能在文件管理器中显示，图片文件在：";
/// An image that does not encode as PNG.
inline constexpr std::string_view kEncodeFailed = "无法编码图片";

} // namespace ui::export_texts
