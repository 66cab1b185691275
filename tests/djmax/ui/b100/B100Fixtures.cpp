#include "B100Fixtures.h"

#include "djmax/data/DirectoryResourceRoot.h"

#include <cstring>

namespace djmax::ui::testing {

B100Input sampleInput(std::int32_t basic, std::int32_t fresh)
{
    B100Input input;
    input.user = 4242;
    input.name = "测试玩家";
    input.mode = 6;
    input.queriedAt = 1'748'736'000'000;
    input.conversion = 8765.43;
    input.contribution = 9123.45;
    input.klass = "PRO DJ II";
    const auto entry = [](std::int32_t title, bool isNew) {
        B100Entry e;
        e.record.title = title;
        e.record.pattern = title % 4 == 0 ? "SC" : "MX";
        e.record.level = 1 + title % 15;
        e.record.score = title % 7 == 0 ? 100.0 : 95.0 + (title % 50) / 10.0;
        e.record.maxCombo = title % 3 == 0;
        e.record.djpower = 300.0 - title;
        e.record.newTab = isNew;
        e.name = "曲目名称 Song Title " + std::to_string(title);
        e.pack = title % 2 == 0 ? "R" : "P1";
        e.packName = title % 2 == 0 ? "RESPECT" : "PORTABLE 1 with a long pack name";
        e.jacket = "https://example.invalid/" + std::to_string(title) + ".jpg";
        return e;
    };
    for (std::int32_t i = 0; i < basic; ++i) {
        input.basic.push_back(entry(i + 1, false));
    }
    for (std::int32_t i = 0; i < fresh; ++i) {
        input.fresh.push_back(entry(1000 + i, true));
    }
    PackLook respect { { "#1e88e5", "#8e24aa" } };
    respect.border = PackGradient { { "#ffffff" }, {}, 90 };
    input.looks.insertOrAssign("R", respect);
    PackLook portable { { "ff5722" } };
    portable.textGradient = PackGradient { { "#000000", "#444444" }, {}, 0 };
    input.looks.insertOrAssign("P1", portable);
    return input;
}

const B100Art& shippedArt()
{
    static const B100Art art
        = b100Art(DirectoryResourceRoot(DirectoryResourceRoot::defaultDirectory()), 6, "PRO DJ II");
    return art;
}

SceneParts::SceneParts(B100Input sceneInput, bool compact, std::int32_t sceneWidth, bool sceneDark)
    : input(std::move(sceneInput))
    , layout(static_cast<std::int32_t>(input.basic.size()), static_cast<std::int32_t>(input.fresh.size()), compact)
    , width(sceneWidth)
    , dark(sceneDark)
{
    const std::int32_t side = (width * 128 + layout.width - 1) / layout.width;
    for (const auto* half : { &input.basic, &input.fresh }) {
        for (const B100Entry& entry : *half) {
            if (entry.record.title % 5 == 0) {
                continue; // a jacket that did not load
            }
            QImage jacket(side, side, QImage::Format_ARGB32_Premultiplied);
            jacket.fill(QColor::fromHsv((entry.record.title * 37) % 360, 180, 220));
            jackets.emplace(entry.record.title, jacket);
        }
    }
}

B100Scene SceneParts::scene() const
{
    return B100Scene { layout, shippedArt(), avatar, input, measurer, jackets, width, dark, footer };
}

std::vector<std::uint8_t> rgbaBytes(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y) {
        std::memcpy(bytes.data() + static_cast<std::size_t>(y) * rgba.width() * 4, rgba.constScanLine(y),
            static_cast<std::size_t>(rgba.width()) * 4);
    }
    return bytes;
}

} // namespace djmax::ui::testing
