#include "osu/preview/PreviewMirrors.h"

#include "osu/preview/PreviewBuild.h"
#include "osu/preview/PreviewTexts.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/ServiceOrigin.h"

namespace osu::preview {

PreviewMirrors PreviewMirrors::fromBuild()
{
    return PreviewMirrors { std::string(build::kSayobotOrigin), std::string(build::kNerinyanOrigin) };
}

PreviewMirrors PreviewMirrors::fromEnvironment()
{
    return PreviewMirrors { core::serviceOrigin("SAYOBOT", build::kSayobotOrigin),
        core::serviceOrigin("NERINYAN", build::kNerinyanOrigin) };
}

std::string PreviewMirrors::downloadUrl(PreviewSource mirror, std::int64_t setId) const
{
    core::require(setId >= 1);
    switch (mirror) {
    case PreviewSource::Sayobot:
        return sayobot + "/beatmaps/download/novideo/" + core::decimalText(setId) + "?server=auto";
    case PreviewSource::Nerinyan:
        return nerinyan + "/d/" + core::decimalText(setId) + "?noVideo=true";
    case PreviewSource::Auto:
        break;
    }
    throw core::InvalidState(std::string(texts::kChooseActualSource));
}

} // namespace osu::preview
