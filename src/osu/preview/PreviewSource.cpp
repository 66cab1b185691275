#include "osu/preview/PreviewSource.h"

#include "osu/preview/PreviewTexts.h"

namespace osu::preview {

std::string_view sourceLabel(PreviewSource source)
{
    switch (source) {
    case PreviewSource::Auto:
        return texts::kAutoSource;
    case PreviewSource::Sayobot:
        return "Sayobot";
    case PreviewSource::Nerinyan:
        return "Nerinyan";
    }
    return texts::kAutoSource;
}

std::vector<PreviewSource> mirrorsOf(PreviewSource source)
{
    if (source == PreviewSource::Auto) {
        return { PreviewSource::Sayobot, PreviewSource::Nerinyan };
    }
    return { source };
}

const std::vector<PreviewSource>& previewSources()
{
    static const std::vector<PreviewSource> all { PreviewSource::Auto, PreviewSource::Sayobot,
        PreviewSource::Nerinyan };
    return all;
}

} // namespace osu::preview
