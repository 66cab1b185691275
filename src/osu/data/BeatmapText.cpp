#include "osu/data/BeatmapText.h"

#include "osu/data/BeatmapHeader.h"

#include "core/text/Utf8.h"

#include <simdjson.h>

namespace osu {

std::optional<std::string> decodeBeatmapText(core::ByteView bytes)
{
    if (bytes.empty() || bytes.size() > kMaxBeatmapBytes) {
        return std::nullopt;
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Files are nearly always well-formed, and the vector check covers 16 MiB in a few milliseconds.
    std::string text
        = simdjson::validate_utf8(raw.data(), raw.size()) ? std::string(raw) : core::text::toValidUtf8(raw);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    if (!parseBeatmapHeader(text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace osu
