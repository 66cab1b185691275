/*
 * Follows a board from layout and statistics through band-wise drawing to a PNG file and back
 * through the region reader. The writer draws bands of 512 rows, reports progress after them and
 * leaves one finished file per call. Expected pixels come from drawing the same scene in memory,
 * and the file is decoded by libpng as an independent check. The layout heights asserted first
 * decide how many bands, and so which progress values, a test expects.
 */
#include "djmax/ui/b100/B100DocumentWriter.h"

#include "B100Fixtures.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "djmax/ui/b100/B100Canvas.h"
#include "djmax/ui/b100/B100RegionReader.h"
#include "djmax/ui/b100/B100Renderer.h"
#include "djmax/ui/b100/B100Statistics.h"
#include "support/LibpngDecode.h"
#include "support/TempDir.h"
#include "ui/export/ExportSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace djmax::ui {
namespace {

namespace fs = std::filesystem;
using testing::rgbaBytes;
using testing::sampleInput;
using testing::SceneParts;
using testing_support::TempDir;

// Lists what a folder holds, part files included. The folder must exist, since directory_iterator
// throws otherwise, and the order is unspecified, so callers compare a single file or a count.
std::vector<fs::path> documentFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

/// The whole picture drawn as one band.
QImage wholePicture(const SceneParts& parts)
{
    B100ImageCache images;
    return renderB100(parts.scene(), images, b100PixelHeight(parts.layout, parts.width), 0);
}

/// The picture drawn in bands of 512 rows, as the writer draws it, stacked into one image.
QImage bandedPicture(const SceneParts& parts)
{
    const std::int32_t height = b100PixelHeight(parts.layout, parts.width);
    QImage picture(parts.width, height, QImage::Format_ARGB32_Premultiplied);
    B100ImageCache images;
    QPainter painter(&picture);
    for (std::int32_t top = 0; top < height; top += kB100BandRows) {
        painter.drawImage(0, top, renderB100(parts.scene(), images, kB100BandRows, top));
    }
    return picture;
}

/// The largest difference of one channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return largest;
}

TEST(B100Renderer, FullBoardsArePostersAndBandsJoinWithoutSeams)
{
    const B100Layout full(70, 30, false);
    // A full board keeps the ratio 9:16, rounded to whole rows: 2044 × 16 ÷ 9 ≈ 3633.8 gives 3634.
    EXPECT_EQ(b100PixelHeight(full, 1440), 2560);
    EXPECT_EQ(b100PixelHeight(full, 1080), 1920);
    EXPECT_EQ(b100PixelHeight(full, 2044), 3634);
    EXPECT_EQ(b100PixelHeight(full, 4088), 7268);

    const SceneParts parts(sampleInput(70, 30), false, 1080, true);
    const QImage whole = wholePicture(parts);
    ASSERT_EQ(whole.size(), QSize(1080, 1920));
    B100ImageCache images;
    std::vector<int> heights;
    for (int top = 0; top < 1920; top += 512) {
        const QImage band = renderB100(parts.scene(), images, 512, top);
        heights.push_back(band.height());
        // Edges fall on the same pixels; anti-aliasing may round a shade differently.
        EXPECT_LE(largestDifference(band, whole.copy(0, top, 1080, band.height())), 2) << "band at " << top;
    }
    // The last band is cut to what is left: 1920 - 3 × 512 = 384 rows.
    EXPECT_EQ(heights, (std::vector<int> { 512, 512, 512, 384 }));
}

TEST(B100Renderer, StatisticsCountAndAverageBothHalves)
{
    const std::array<B100Tile, 6> empty = b100Statistics(B100Input {});
    EXPECT_EQ(empty[0].value, QStringLiteral("0.00"));
    EXPECT_EQ(empty[1].value, QStringLiteral("0.00"));
    // With no entries there is no lowest power and no average, so a dash is shown, while sums and
    // counts show zero.
    EXPECT_EQ(empty[2].value, QStringLiteral("— / —"));
    EXPECT_EQ(empty[3].value, QStringLiteral("—"));
    EXPECT_EQ(empty[4].value, QStringLiteral("0"));
    EXPECT_EQ(empty[5].value, QStringLiteral("0"));

    B100Input input;
    const auto add = [](std::vector<B100Entry>& half, double score, bool maxCombo, std::optional<double> power) {
        B100Entry entry;
        entry.record.score = score;
        entry.record.maxCombo = maxCombo;
        entry.record.djpower = power;
        half.push_back(entry);
    };
    add(input.basic, 100.0, false, 250.5);
    add(input.basic, 99.99, true, 240.25);
    add(input.basic, 98.0, true, std::nullopt);
    add(input.fresh, 100.0, true, 200);
    const std::array<B100Tile, 6> tiles = b100Statistics(input);
    // 250.5 + 240.25 = 490.75: the entry without a power adds nothing to the sum.
    EXPECT_EQ(tiles[0], (B100Tile { QStringLiteral("B70 小计"), QStringLiteral("490.75") }));
    EXPECT_EQ(tiles[1].value, QStringLiteral("200.00"));
    // The lowest power of each half; again the entry without one is passed over.
    EXPECT_EQ(tiles[2].value, QStringLiteral("240.25 / 200.00"));
    // The average runs over both halves: (100 + 99.99 + 98 + 100) ÷ 4 = 99.4975, shown as 99.50%.
    EXPECT_EQ(tiles[3], (B100Tile { QStringLiteral("平均达成率"), QStringLiteral("99.50%") }));
    EXPECT_EQ(tiles[4], (B100Tile { QStringLiteral("PERFECT"), QStringLiteral("2") }));
    // Three entries carry the flag, but the one at 100.0 already counts as PERFECT, which leaves
    // 99.99 and 98.0.
    EXPECT_EQ(tiles[5], (B100Tile { QStringLiteral("MAX COMBO"), QStringLiteral("2") }));
}

TEST(B100DocumentWriter, StreamsBandsReportsProgressAndLibpngReadsTheRenderedPixels)
{
    TempDir dir;
    // Five BASIC entries: 730 + 44 layout units, 1100 rows at 2904 pixels.
    const SceneParts parts(sampleInput(5, 0), false, 2904);
    ASSERT_EQ(b100PixelHeight(parts.layout, 2904), 1100);
    std::vector<int> progress;
    const B100Document document = writeB100Document(
        dir / "b100-share", parts.scene(), [&progress](int percent) { progress.push_back(percent); });

    // Progress is the share of finished rows, rounded down: 512 ÷ 1100 is 46%, 1024 ÷ 1100 is 93%,
    // and the last 76 rows complete it.
    EXPECT_EQ(progress, (std::vector<int> { 46, 93, 100 }));
    EXPECT_EQ(document.width, 2904);
    EXPECT_EQ(document.height, 1100);
    EXPECT_EQ(document.restarts.size(), 1U);
    const fs::path file(document.file);
    EXPECT_EQ(file.parent_path(), dir / "b100-share");
    EXPECT_TRUE(::ui::isExportFile(file.filename().string(), "b100")) << file;
    EXPECT_EQ(documentFiles(dir / "b100-share"), std::vector<fs::path> { file }) << "no part file is left";

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 44U);
    // A PNG ends with its 12-byte IEND chunk. The explicit length keeps the leading zero bytes, at
    // which a plain C string would end.
    EXPECT_EQ(bytes.substr(bytes.size() - 12), std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12));

    const testing_support::LibpngImage decoded = testing_support::decodeWithLibpng(file);
    EXPECT_EQ(decoded.colorType, 6);
    EXPECT_EQ(decoded.bitDepth, 8);
    // Compared exactly, so the reference must be drawn in the same bands; the picture drawn whole
    // may differ by a rounded shade.
    EXPECT_EQ(decoded.pixels, rgbaBytes(bandedPicture(parts)));

    const B100Document second = writeB100Document(dir / "b100-share", parts.scene(), {});
    // Writing the same scene into the same folder takes a new name and leaves the earlier file
    // alone.
    EXPECT_NE(second.file, document.file);
    EXPECT_EQ(documentFiles(dir / "b100-share").size(), 2U);
}

TEST(B100DocumentWriter, AnExactMultipleOfTheBandEndsOnAFullBand)
{
    TempDir dir;
    // Classic, five NEW entries: 490 + 92 + 148 + 44 = 774 units; 2044 × 512 ÷ 774 ≈ 1352.1 pixels wide.
    const SceneParts parts(sampleInput(0, 5), false, 1352);
    ASSERT_EQ(b100PixelHeight(parts.layout, 1352), 512);
    std::vector<int> progress;
    (void)writeB100Document(dir.path(), parts.scene(), [&progress](int percent) { progress.push_back(percent); });
    // One full band is the whole picture, so there is no further report for an empty remainder.
    EXPECT_EQ(progress, std::vector<int> { 100 });
}

TEST(B100DocumentWriter, CancellingDuringTheSecondBandLeavesNothing)
{
    TempDir dir;
    const SceneParts parts(sampleInput(5, 0), false, 2904);
    core::Scope scope([](std::exception_ptr) {});
    auto run = scope.async(core::Dispatchers::io(), [&] {
        return writeB100Document(dir.path(), parts.scene(), [](int percent) {
            if (percent < 100) {
                // The callback runs inside the job, so the run cancels itself after the first band
                // is reported, with rows still to draw.
                core::currentJob()->cancel();
            }
        });
    });
    EXPECT_THROW((void)run.await(), core::Cancelled);
    // The folder must hold neither a finished picture nor a partly written one.
    EXPECT_TRUE(documentFiles(dir.path()).empty());
}

TEST(B100RegionReader, RegionsMatchADecimatedReference)
{
    TempDir dir;
    const SceneParts parts(sampleInput(70, 30), true, 1006, true);
    const B100Document document = writeB100Document(dir.path(), parts.scene(), {});
    const QImage whole = bandedPicture(parts).convertToFormat(QImage::Format_RGBA8888);
    // The factor never makes the result narrower than the target: for 400, factor 2 gives 503
    // pixels, while 3 would give 336. A target wider than the picture keeps factor 1, so nothing
    // is enlarged.
    const struct {
        std::int32_t region;
        std::int32_t target;
        std::int32_t factor;
    } cases[] = { { 0, 1006, 1 }, { 1, 503, 2 }, { 1, 400, 2 }, { 0, 251, 4 }, { 1, 5000, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "region " << c.region << " at " << c.target);
        const std::int32_t top = c.region * 1024;
        const std::int32_t rows = std::min(1024, document.height - top);
        const QImage region = readB100Region(document, top, rows, c.target);
        // Sizes round up, so a partial block at the edge still yields a pixel: 1006 at factor 4
        // gives 252.
        ASSERT_EQ(region.size(), QSize((1006 + c.factor - 1) / c.factor, (rows + c.factor - 1) / c.factor));
        QImage reference(region.size(), QImage::Format_RGBA8888);
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                // Decimation takes the top left pixel of each block and does not average.
                reference.setPixel(x, y, whole.pixel(x * c.factor, top + y * c.factor));
            }
        }
        EXPECT_EQ(rgbaBytes(region), rgbaBytes(reference));
    }
    // Starting at the last row, two rows reach one past the end, which is refused rather than
    // shortened.
    EXPECT_THROW((void)readB100Region(document, document.height - 1, 2, 100), core::InvalidArgument);
}

} // namespace
} // namespace djmax::ui
