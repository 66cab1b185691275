#pragma once

#include <filesystem>
#include <string_view>

namespace ui {

/// Whether `fileName` is "<name>-<UUID>.png" for an export `name`.
[[nodiscard]] bool isExportFile(std::string_view fileName, std::string_view name);

/// Tidies `folder` of the exports the app made there: each export name ("<name>-<UUID>.png") keeps
/// only its newest file, and files left by an interrupted write (".part", ".new") go. Other files
/// stay. A missing folder is no error; a file that cannot be removed is left for the next sweep.
void sweepExportFolder(const std::filesystem::path& folder);

/// Removes every export and every leftover of an interrupted write from `folder`: for a folder of
/// working copies, none of which outlives its request.
void clearExportFolder(const std::filesystem::path& folder);

/// Removes every export of `name` in `folder` that is older than `keep`; one written since, which
/// another request may be about to hand over, stays.
void removeOtherExports(const std::filesystem::path& folder, std::string_view name, const std::filesystem::path& keep);

} // namespace ui
