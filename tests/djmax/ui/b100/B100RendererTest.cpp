/*
 * Renders whole boards and single cells through renderB100 and compares the pixels with stored
 * golden images. Boards are built by boardEntry and smallBoard, laid out by SceneParts, and then
 * drawn either in full by wholeImage or as a band of pixel rows. RendererZone has to be in place
 * before the scene is built and stay until the drawing is done, as the image contains a time in
 * the device zone. The data is fixed, so a golden image changes only when the drawing, the fonts
 * or this data does.
 */
#include "B100Fixtures.h"

#include "djmax/ui/b100/B100Canvas.h"
#include "djmax/ui/b100/B100Renderer.h"

#include "support/qt/ImageCompare.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace djmax::ui::testing {
namespace {

/// The device zone for one test, so the source line's time reads the same everywhere.
class RendererZone {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // no longer be valid after the environment changes. TZ belongs to the whole process, so two of
    // these must not overlap on different threads.
    explicit RendererZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            saved_ = old;
        }
        setenv("TZ", zone, 1);
    }
    ~RendererZone()
    {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    // A copy would restore TZ a second time, perhaps while another zone is in use.
    RendererZone(const RendererZone&) = delete;
    RendererZone& operator=(const RendererZone&) = delete;

private:
    // Empty means TZ was not set at all. That differs from a TZ set to empty text, so the
    // destructor removes the variable in that case.
    std::optional<std::string> saved_;
};

// The name is made from the title number, so title 7 reads "曲目 Song 7", with both Chinese and
// Latin glyphs in each cell. A nullopt djpower stands for a record without a DJ POWER.
B100Entry boardEntry(std::int32_t title, const char* pattern, std::int32_t level, double score, bool maxCombo,
    std::optional<double> djpower, const char* pack, const char* packName)
{
    B100Entry entry;
    entry.record.title = title;
    entry.record.pattern = pattern;
    entry.record.level = level;
    entry.record.score = score;
    entry.record.maxCombo = maxCombo;
    entry.record.djpower = djpower;
    entry.name = "曲目 Song " + std::to_string(title);
    entry.pack = pack;
    entry.packName = packName;
    return entry;
}

/// A small board that shows what the image's details are made of: ranks 01 to 12, NM and SC stars
/// of every tier, both badges, a missing DJ POWER, the narrowest and the widest pack chip, a pack
/// without a look, a missing jacket; a blank name (the avatar's "玩") and no DJ CLASS (the DJ POWER
/// block centred across the header).
B100Input smallBoard()
{
    B100Input input;
    input.name = " ";
    input.mode = 6;
    // Milliseconds for 2025-06-01 00:00 UTC. Being exactly midnight, it would fall on 31 May in
    // any zone west of UTC, which is why the tests pin the zone.
    input.queriedAt = 1'748'736'000'000;
    input.conversion = 8765.43;
    const char* longPack = "PORTABLE 3 · V EXTENSION ALL IN ONE";
    input.basic = {
        boardEntry(1, "SC", 12, 100.0, false, 310.5, "A", "A"),
        boardEntry(2, "MX", 15, 99.99, true, 300.25, "R", "RESPECT"),
        boardEntry(3, "HD", 7, 98.5, false, 290.0, "L", longPack),
        boardEntry(4, "SC", 3, 97.12, false, std::nullopt, "R", "RESPECT"),
        boardEntry(5, "NM", 1, 96.0, true, 280.75, "L", longPack),
        boardEntry(6, "SC", 15, 95.5, true, 270.0, "A", "A"),
        boardEntry(7, "MX", 10, 94.25, false, 260.5, "R", "RESPECT"),
        boardEntry(8, "SC", 5, 93.0, false, 250.0, "L", longPack),
        boardEntry(9, "HD", 11, 92.5, false, 240.0, "R", "RESPECT"),
        boardEntry(10, "SC", 6, 91.75, true, 230.0, "A", "A"),
        boardEntry(11, "NM", 13, 90.0, false, 220.0, "R", "RESPECT"),
        boardEntry(12, "MX", 9, 89.5, false, 210.0, "L", longPack),
    };
    input.fresh = {
        boardEntry(1001, "SC", 14, 100.0, true, 320.0, "R", "RESPECT"),
        boardEntry(1002, "HD", 8, 99.0, false, 315.0, "L", longPack),
        boardEntry(1003, "NM", 4, 98.0, true, std::nullopt, "A", "A"),
    };
    // Only "R" and "L" are given looks; entries of pack "A" find none. R has two colours and a
    // border, L one colour and a text gradient, so the two chips differ in each of these.
    PackLook respect { { "#1e88e5", "#8e24aa" } };
    respect.border = PackGradient { { "#ffffff" }, {}, 90 };
    input.looks.insertOrAssign("R", respect);
    PackLook legacy { { "#ffb300" } };
    legacy.textGradient = PackGradient { { "#000000", "#5d4037" }, {}, 0 };
    input.looks.insertOrAssign("L", legacy);
    return input;
}

// Asks for the full pixel height starting at row 0. The image cache is new for each call, so
// nothing drawn for one look can carry over into the next.
QImage wholeImage(const SceneParts& parts)
{
    B100ImageCache images;
    return renderB100(parts.scene(), images, b100PixelHeight(parts.layout, parts.width), 0);
}

TEST(B100RendererTest, ASmallBoardMatchesItsGoldenImageInBothLooks)
{
    const RendererZone zone("UTC");
    for (const bool dark : { false, true }) {
        const SceneParts parts(smallBoard(), false, 1022, dark);
        const QImage image = wholeImage(parts);
        ASSERT_EQ(image.width(), 1022);
        // matchGolden returns an empty text on a match and a description otherwise, which is
        // printed when the check fails.
        const QString mismatch = testing_support::matchGolden(image, QStringLiteral(SCORVANE_B100_GOLDEN_DIR),
            dark ? QStringLiteral("small-board-dark.png") : QStringLiteral("small-board-light.png"));
        EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString();
    }
}

// Ranks are padded to two digits, and a list longer than 99 shows 100 whole.
TEST(B100RendererTest, TheHundredthCellShowsItsRankWhole)
{
    const RendererZone zone("UTC");
    B100Input input = smallBoard();
    input.basic.clear();
    // Patterns alternate, levels run from 1 to 15 and start again, and DJ POWER falls by one per
    // entry. The last, i = 99, is title 100 with "NM", level 10 and DJ POWER 101.
    for (std::int32_t i = 0; i < 100; ++i) {
        input.basic.push_back(
            boardEntry(i + 1, i % 2 == 0 ? "SC" : "NM", 1 + i % 15, 90.0, false, 200.0 - i, "R", "RESPECT"));
    }
    input.fresh.clear();
    const SceneParts parts(std::move(input), false, 1022);
    const double scale = 1022.0 / parts.layout.width;
    // With five cells to a row, the hundredth has index 99 = 19 * 5 + 4, so it sits 19 rows down
    // and 4 columns across.
    const double cellTop = parts.layout.headerHeight + parts.layout.rowPitch * 19.0;
    const auto top = static_cast<std::int32_t>(std::floor(cellTop * scale));
    // The top is rounded down and the height up, with two more rows so that the card's last
    // partial pixel is kept. A card from 100.6 with height 50.3 ends at 150.9; rows 100 to 152 are
    // drawn.
    const auto rows = static_cast<std::int32_t>(std::ceil(parts.layout.cardHeight * scale)) + 2;
    B100ImageCache images;
    const QImage band = renderB100(parts.scene(), images, rows, top);
    const auto left = static_cast<int>(std::floor((parts.layout.margin + parts.layout.columnPitch * 4) * scale));
    // The band already starts at the cell's top, so the copy begins at y 0 and cuts only from left
    // to right.
    const QImage cell = band.copy(left, 0, static_cast<int>(std::ceil(360 * scale)) + 1, band.height());
    const QString mismatch
        = testing_support::matchGolden(cell, QStringLiteral(SCORVANE_B100_GOLDEN_DIR), QStringLiteral("rank-100.png"));
    EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString();
}

} // namespace
} // namespace djmax::ui::testing
