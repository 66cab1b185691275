#include "osu/ui/presentation/ArtworkSave.h"

#include "osu/ui/presentation/ArtworkPictures.h"
#include "osu/ui/presentation/OsuPresentationTexts.h"

#include "osu/online/OfficialImages.h"

#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/PngEncoder.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"

#include <new>

namespace osu::ui {

namespace {

/// A PNG of the largest picture decoded is well under this; a larger one is refused.
constexpr std::size_t kMaxPngBytes = 512u * 1024 * 1024;

} // namespace

std::string saveArtwork(const std::optional<std::string>& url, const osu::online::OfficialImages& hosts,
    const ArtworkBytes& fetch, ArtworkPictures& pictures)
{
    std::optional<core::Bytes> png;
    try {
        const std::optional<std::string> address
            = hosts.artworkUrl(url ? std::optional<std::string_view>(*url) : std::nullopt);
        if (!address) {
            return OsuPresentationTexts::artworkSaveFailed().toStdString();
        }
        const core::Bytes encoded = fetch(*address);
        core::ensureActive();
        png = core::encodePng(core::decodeBitmap(encoded, kArtworkSaveSideLimit, kArtworkSaveSideLimit), kMaxPngBytes);
        core::ensureActive();
    } catch (const core::Cancelled&) {
        throw;
    } catch (const std::bad_alloc&) {
        // A picture too large for the memory at hand is refused like any other that cannot be read.
        return OsuPresentationTexts::artworkSaveFailed().toStdString();
    } catch (const std::exception&) {
        return OsuPresentationTexts::artworkSaveFailed().toStdString();
    }
    if (!png || png->empty()) {
        return OsuPresentationTexts::artworkSaveFailed().toStdString();
    }
    try {
        pictures.save(*png);
    } catch (const core::Cancelled&) {
        throw;
    } catch (const core::IoError&) {
        return OsuPresentationTexts::artworkWriteFailed().toStdString();
    } catch (const std::exception&) {
        return OsuPresentationTexts::artworkSaveFailed().toStdString();
    }
    return OsuPresentationTexts::artworkSaved().toStdString();
}

} // namespace osu::ui
