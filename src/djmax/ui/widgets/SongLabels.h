#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace djmax {
struct ResourceData;
struct Song;
} // namespace djmax

namespace djmax::ui {

/// The display title of a song in the chosen title language: the supplement's English name
/// for "en", its Korean name for anything else, and the catalog name when there is no
/// supplement, the supplement was made for a song of another name, or the chosen name is
/// blank. Nothing without a song.
[[nodiscard]] std::optional<std::string> songTitle(
    const Song* song, const ResourceData& resources, std::string_view titleLanguage);

/// Where a song's jacket picture is: the resources' own address for the song, else the
/// archive service's "/s3/images/jackets/<id>.jpg" under `archiveBase`. Nothing when the
/// resources have no address and no archive base is configured.
[[nodiscard]] std::optional<std::string> jacketAddress(
    const Song& song, const ResourceData& resources, std::string_view archiveBase);

/// What a jacket shows under its picture: the first two characters of the title (a pair of
/// surrogates is never split), or "—" without a title.
[[nodiscard]] std::string jacketPlaceholder(const std::optional<std::string>& title);

/// The floor note of a difficulty label, "(12.5F)" or "(上)", or nothing for a blank floor.
[[nodiscard]] std::optional<std::string> floorNote(const std::optional<std::string>& floor);

} // namespace djmax::ui
