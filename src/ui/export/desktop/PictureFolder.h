#pragma once

#include <filesystem>
#include <string>

namespace ui {

/// Copies the file `source` into `folder` (made with its parents when missing) as "<stem>.png", or
/// "<stem>-2.png", "<stem>-3.png"… when that name is taken, and returns the new file. The copy is
/// written to a hidden ".part" file, synced, and renamed into place without ever replacing a file, so
/// the folder never shows a half-written image or loses one. Throws core::IoError; nothing is left
/// behind then.
[[nodiscard]] std::filesystem::path copyIntoFolder(
    const std::filesystem::path& source, const std::filesystem::path& folder, const std::string& stem);

} // namespace ui
