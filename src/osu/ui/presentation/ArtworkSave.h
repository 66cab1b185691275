#pragma once

#include "core/Bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace osu::online {
class OfficialImages;
}

namespace osu::ui {

class ArtworkPictures;

/// The largest picture side a save decodes; a larger one fails the save.
inline constexpr std::int32_t kArtworkSaveSideLimit = 8192;

/// Fetches the encoded picture at an address: blocks its worker, throws when it cannot, ends with
/// the running task's cancellation (the app's image loader).
using ArtworkBytes = std::function<core::Bytes(const std::string& url)>;

/// Saves the artwork at `url` into `pictures` as a lossless PNG at its full size and returns the
/// outcome's text: OsuPresentationTexts' artworkSaved, artworkWriteFailed when the folder refused
/// it, else artworkSaveFailed (an address off the official hosts, a picture that does not load or decode,
/// one over kArtworkSaveSideLimit, memory that ran out). The picture is decoded by the app's own
/// decoder under its pixel cap, never by a reader without one. Worker only; only a cancellation
/// leaves it.
[[nodiscard]] std::string saveArtwork(const std::optional<std::string>& url, const osu::online::OfficialImages& hosts,
    const ArtworkBytes& fetch, ArtworkPictures& pictures);

} // namespace osu::ui
