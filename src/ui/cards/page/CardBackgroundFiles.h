#pragma once

#include "core/Bytes.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cards {

/// The card backgrounds' files in one folder: imported pictures "<uuid>.png", and per background key
/// (owner, game and player joined with ":") a record "<sha256 of the key>.txt" naming the picture
/// selected for it. Pictures are never shared between keys. Blocking; worker threads.
class CardBackgroundFiles {
public:
    static constexpr std::size_t kMaxImportBytes = 33'554'432;

    explicit CardBackgroundFiles(std::filesystem::path folder);

    /// The folder of the app: the app data directory's "card-backgrounds".
    [[nodiscard]] static std::filesystem::path standardFolder();
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

    /// The record of `key`: "<lower-case SHA-256 hex of its UTF-8>.txt" in the folder.
    [[nodiscard]] std::filesystem::path recordOf(std::string_view key) const;

    /// Whether a record's whole text names a picture: "[a-f0-9-]{36}\.png", nothing trimmed.
    [[nodiscard]] static bool isPictureName(std::string_view text);

    /// The picture selected for `key`: none without a readable record, for a record that names no
    /// picture, or for a picture that no longer exists. Never throws for those.
    [[nodiscard]] std::optional<std::filesystem::path> selected(std::string_view key) const;

    /// Stores `png` as a new picture and selects it for `key` in place of `previous`, which is then
    /// deleted. `stillCurrent` is asked after the picture is written and before the record changes;
    /// false fails with "Check failed." and leaves the earlier selection whole. Over 32 MiB fails
    /// with "Failed requirement." before anything is written. No new file outlives a failure.
    [[nodiscard]] std::filesystem::path import(std::string_view key, core::ByteView png,
        const std::optional<std::filesystem::path>& previous, const std::function<bool()>& stillCurrent) const;

    /// Removes the selection of `key`: its record, the record's ".new" sibling and `current`.
    void remove(std::string_view key, const std::optional<std::filesystem::path>& current) const;

    /// Deletes pictures that no record names any more and that are older than `minimumAge` (younger
    /// ones may belong to an import that is about to write its record). Unreadable entries stay.
    void sweep(std::chrono::seconds minimumAge) const;

private:
    std::filesystem::path folder_;
};

} // namespace cards
