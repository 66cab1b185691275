// The B100 image's PNG path at its largest size, 4088 × 7268: the streamed writer against libpng
// writing the same pixels the same way (filter None, zlib's default level) and against zlib's
// deflate of the same scanlines, the peak memory of a whole export (in a fresh process), and
// reading a 1170-pixel preview region by region.
#include "PairedTiming.h"
#include "PeakMemory.h"

#include "core/png/PngRegionReader.h"
#include "core/png/PngStreamWriter.h"
#include "djmax/data/AppData.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/b100/B100Art.h"
#include "djmax/ui/b100/B100Canvas.h"
#include "djmax/ui/b100/B100DocumentWriter.h"
#include "djmax/ui/b100/B100Generation.h"
#include "djmax/ui/b100/B100InputBuilder.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100RegionReader.h"
#include "djmax/ui/b100/B100Renderer.h"
#include "djmax/ui/b100/B100TextMeasurer.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace djmax;
using namespace djmax::ui;

constexpr std::int32_t kWidth = 4088;

/// A jacket with photographic detail: a gradient under deterministic noise, as artwork compresses.
QImage jacketFor(std::int32_t title, int side)
{
    QImage jacket(side, side, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t seed = static_cast<std::uint32_t>(title) * 2654435761U;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(jacket.scanLine(y));
        for (int x = 0; x < side; ++x) {
            seed = seed * 1664525U + 1013904223U;
            const int noise = static_cast<int>(seed >> 27);
            const int r = std::min(255, (x * 255 / side + title * 13) % 256 + noise);
            const int g = std::min(255, (y * 255 / side + title * 7) % 256 + noise);
            const int b = std::min(255, ((x + y) * 128 / side + title * 29) % 256 + noise);
            row[x] = 0xFF000000U | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8)
                | static_cast<std::uint32_t>(b);
        }
    }
    return jacket;
}

/// A full board of the generated player, drawn at 4088 pixels.
struct Board {
    B100Input input;
    B100Layout layout { 70, 30, false };
    B100Art art;
    B100Jackets jackets;
    QImage avatar;
    B100TextMeasurer measurer;
    std::string footer = "scorvane.net";

    Board()
    {
        const auto& fixture = testing_support::DjmaxFixture::shared();
        AppData data;
        data.catalog = fixture.catalog;
        data.snapshots.emplace(4, fixture.snapshot(4));
        input = b100Input(data, 4, "https://v-archive.net/");
        layout = B100Layout(
            static_cast<std::int32_t>(input.basic.size()), static_cast<std::int32_t>(input.fresh.size()), false);
        art = b100Art(DirectoryResourceRoot(DirectoryResourceRoot::defaultDirectory()), 4, input.klass);
        const std::int32_t side = b100JacketPixels(kWidth, layout);
        for (const B100Entry* entry : b100DistinctSongs(input)) {
            jackets.emplace(entry->record.title, jacketFor(entry->record.title, side));
        }
    }

    [[nodiscard]] B100Scene scene() const
    {
        return { layout, art, avatar, input, measurer, jackets, kWidth, true, footer };
    }

    static const Board& shared()
    {
        static const Board board;
        return board;
    }
};

/// The rendered image, drawn once per process.
const QImage& picture()
{
    static const QImage image = [] {
        const Board& board = Board::shared();
        const std::int32_t height = b100PixelHeight(board.layout, kWidth);
        QImage whole(kWidth, height, QImage::Format_ARGB32_Premultiplied);
        B100ImageCache images;
        for (std::int32_t top = 0; top < height; top += kB100BandRows) {
            const QImage band = renderB100(board.scene(), images, kB100BandRows, top);
            for (int y = 0; y < band.height(); ++y) {
                std::memcpy(whole.scanLine(top + y), band.constScanLine(y), static_cast<std::size_t>(kWidth) * 4);
            }
        }
        return whole;
    }();
    return image;
}

/// The picture's scanlines as the PNG holds them: filter byte 0, then straight RGBA.
const std::vector<std::uint8_t>& scanlines()
{
    static const std::vector<std::uint8_t> lines = [] {
        const QImage rgba = picture().convertToFormat(QImage::Format_RGBA8888);
        const std::size_t length = 1 + 4 * static_cast<std::size_t>(rgba.width());
        std::vector<std::uint8_t> out(length * static_cast<std::size_t>(rgba.height()));
        for (int y = 0; y < rgba.height(); ++y) {
            out[length * static_cast<std::size_t>(y)] = 0;
            std::memcpy(out.data() + length * static_cast<std::size_t>(y) + 1, rgba.constScanLine(y), length - 1);
        }
        return out;
    }();
    return lines;
}

/// zlib's deflate of `lines` at its default level into a scratch buffer; the compressed size.
std::uint64_t deflateScanlines(const std::vector<std::uint8_t>& lines)
{
    static std::vector<std::uint8_t> out(65536);
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = const_cast<Bytef*>(lines.data());
    stream.avail_in = static_cast<uInt>(lines.size());
    std::uint64_t size = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        result = deflate(&stream, Z_FINISH);
        size += out.size() - stream.avail_out;
    }
    deflateEnd(&stream);
    benchmark::DoNotOptimize(out.data());
    return size;
}

fs::path scratch(const char* name)
{
    return fs::temp_directory_path() / (std::string("scorvane-b100-bench-") + std::to_string(::getpid()) + "-" + name);
}

/// libpng writing the picture's straight RGBA rows, with the given row filters, at zlib's default
/// level; the file's size.
std::uint64_t writeWithLibpng(const QImage& rgba, const fs::path& file, int filters)
{
    FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::abort();
    }
    png_init_io(png, out);
    png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.width()), static_cast<png_uint_32>(rgba.height()), 8,
        PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y) {
        png_write_row(png, rgba.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return fs::file_size(file);
}

/// The streamed writer against libpng with filter None at the same level, which is the same work
/// ("ratio"), and against zlib's deflate of the same scanlines alone ("deflateRatio"); libpng's
/// default adaptive filters give the size such a file could have ("adaptiveBytes"). libpng and
/// zlib get the straight RGBA rows ready, the writer converts the premultiplied rows itself.
void pngStreamWriter(benchmark::State& state)
{
    const QImage& image = picture();
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const std::vector<std::uint8_t>& lines = scanlines();
    const fs::path file = scratch("writer.png");
    const fs::path reference = scratch("libpng.png");
    std::uint64_t size = 0;
    std::uint64_t plainSize = 0;
    std::uint64_t deflated = 0;
    bench_support::PairedTiming timing(state, bench_support::PairedTiming::Clock::Wall);
    for (auto _ : state) {
        timing.app([&] {
            core::PngStreamWriter writer(file, image.width(), image.height(), kB100RegionRows);
            for (int y = 0; y < image.height(); ++y) {
                writer.writeRow(std::span(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)),
                    static_cast<std::size_t>(image.width())));
            }
            size = writer.finish();
        });
        timing.baseline([&] { plainSize = writeWithLibpng(rgba, reference, PNG_FILTER_NONE); });
        timing.baseline("deflate", [&] { deflated = deflateScanlines(lines); });
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["baselineBytes"] = static_cast<double>(plainSize);
    state.counters["deflateBytes"] = static_cast<double>(deflated);
    state.counters["adaptiveBytes"] = static_cast<double>(writeWithLibpng(rgba, reference, PNG_ALL_FILTERS));
    fs::remove(file);
    fs::remove(reference);
}
BENCHMARK(pngStreamWriter)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

/// A whole export at 4088 pixels into `directory`, then its file removed.
void exportOnce(const fs::path& directory)
{
    const B100Document document = writeB100Document(directory, Board::shared().scene(), {});
    fs::remove(document.file);
}

const std::map<std::string, bench_support::PeakCase> kPeakCases {
    { "export",
        [] {
            (void)Board::shared();
            return std::function<void()>([] {
                const fs::path directory = scratch("export");
                exportOnce(directory);
                fs::remove_all(directory);
            });
        } },
};

/// A whole export at 4088 pixels, timed here and measured by how far it lifts the peak resident
/// memory of a fresh process that holds only the board's inputs (see PeakMemory.h).
void exportPeakMemory(benchmark::State& state)
{
    const Board& board = Board::shared();
    const fs::path directory = scratch("export");
    for (auto _ : state) {
        exportOnce(directory);
    }
    fs::remove_all(directory);
    if (const std::optional<double> growth = bench_support::peakGrowthMiB("export")) {
        state.counters["peak_growth_MiB"] = *growth;
    } else {
        state.SkipWithError("the fresh process that measures the peak failed");
    }
    const std::int64_t jacket = b100JacketPixels(kWidth, board.layout);
    const auto songs = static_cast<std::int64_t>(b100DistinctSongs(board.input).size());
    state.counters["formula_MiB"]
        = static_cast<double>(4 * (jacket * jacket * songs + std::int64_t { kWidth } * 512) + 25'165'824) / 1048576.0;
    state.counters["strip_MiB"] = static_cast<double>(std::int64_t { kWidth } * 512 * 4) / 1048576.0;
}
BENCHMARK(exportPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The preview of the whole image 1170 pixels wide: every region of 1024 rows, one after another.
void previewRegions(benchmark::State& state)
{
    const Board& board = Board::shared();
    const fs::path directory = scratch("preview");
    const B100Document document = writeB100Document(directory, board.scene(), {});
    for (auto _ : state) {
        for (std::int32_t top = 0; top < document.height; top += kB100RegionRows) {
            benchmark::DoNotOptimize(
                readB100Region(document, top, std::min(kB100RegionRows, document.height - top), 1170));
        }
    }
    fs::remove_all(directory);
    state.counters["regions"] = (document.height + kB100RegionRows - 1) / kB100RegionRows;
}
BENCHMARK(previewRegions)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Fonts need the application object.
    QGuiApplication application(argc, argv);
    bench_support::runPeakCaseIfAsked(argc, argv, kPeakCases);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
