#include "osu/preview/PreviewFailure.h"

#include "core/CoreTexts.h"
#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewTexts.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/DataTexts.h"

#include "core/BoundedBody.h"
#include "core/NetworkFailure.h"

namespace osu::preview {

std::optional<std::string> knownPreviewFailureText(const std::exception& failure)
{
    if (const auto* own = dynamic_cast<const PreviewFailure*>(&failure)) {
        return own->message();
    }
    if (const auto* refusal = dynamic_cast<const PreviewDownloadFailure*>(&failure)) {
        return refusal->message();
    }
    if (const auto* beatmap = dynamic_cast<const BeatmapException*>(&failure)) {
        return beatmap->message();
    }
    if (dynamic_cast<const core::ResponseTooLarge*>(&failure) != nullptr) {
        return std::string(core::texts::kResponseTooLarge);
    }
    switch (core::networkFailure(failure)) {
    case core::NetworkFailure::HOST:
        return std::string(texts::kSourceUnreachable);
    case core::NetworkFailure::TIMEOUT:
        return std::string(texts::kSourceTimedOut);
    case core::NetworkFailure::SSL:
        return std::string(osu::texts::kSecureConnectionFailed);
    case core::NetworkFailure::IO:
        // The file system's failures sort here too.
        return std::string(dynamic_cast<const core::IoError*>(&failure) != nullptr ? texts::kLocalFileFailed
                                                                                   : osu::texts::kNetworkError);
    case core::NetworkFailure::OTHER:
        break;
    }
    return std::nullopt;
}

} // namespace osu::preview
