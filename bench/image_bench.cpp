// Normalising a picked photo runs on one worker while the user waits; its time (goal: under
// 180 ms for a 6000 × 4000 photo brought to 2880 pixels) and the memory it takes on top of the
// photo's own bytes (measured in a process of its own, see PeakMemory.h) are kept in view here.
#include "PeakMemory.h"

#include "core/Bytes.h"
#include "core/ImageNormalizer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// A 6000 × 4000 camera-like JPEG (smooth gradients with fine grain, quality 90), written row by
// row so that making it never holds the full picture either.
core::Bytes cameraJpeg(int width, int height)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    std::uint32_t seed = 7;
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525 + 1013904223;
            const int grain = static_cast<int>(seed >> 28) - 8;
            row[3 * x] = static_cast<std::uint8_t>(std::clamp(x * 255 / width + grain, 0, 255));
            row[3 * x + 1] = static_cast<std::uint8_t>(std::clamp(y * 255 / height + grain, 0, 255));
            row[3 * x + 2] = static_cast<std::uint8_t>(std::clamp(((x + y) / 16) % 256 + grain, 0, 255));
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    core::Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

rusage usageNow()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr std::int32_t kMaxSide = 2880;

const std::map<std::string, bench_support::PeakCase> kPeakCases {
    { "normalize",
        [] {
            auto jpeg = std::make_shared<const core::Bytes>(cameraJpeg(kWidth, kHeight));
            return std::function<void()>([jpeg] { benchmark::DoNotOptimize(core::normalizeImage(*jpeg, kMaxSide)); });
        } },
};

void normalizeCameraPhoto(benchmark::State& state)
{
    const core::Bytes jpeg = cameraJpeg(kWidth, kHeight);
    const rusage before = usageNow();
    std::size_t pngBytes = 0;
    for (auto _ : state) {
        const core::Bytes png = core::normalizeImage(jpeg, kMaxSide);
        pngBytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    const rusage after = usageNow();
    // What one normalising adds at its peak to the memory of a process that holds the photo.
    if (const std::optional<double> peak = bench_support::peakGrowthMiB("normalize")) {
        state.counters["peak_MiB"] = *peak;
    } else {
        state.SkipWithError("the fresh process that measures the peak failed");
    }
    // Memory touched for the first time costs a page fault a page; on some virtual machines these
    // dominate the time, so they are counted apart.
    state.counters["page_faults"] = benchmark::Counter(
        static_cast<double>(after.ru_minflt - before.ru_minflt), benchmark::Counter::kAvgIterations);
    state.counters["full_size_MiB"] = static_cast<double>(kWidth) * kHeight * 4.0 / (1024.0 * 1024.0);
    state.counters["jpeg_MiB"] = static_cast<double>(jpeg.size()) / (1024.0 * 1024.0);
    state.counters["png_MiB"] = static_cast<double>(pngBytes) / (1024.0 * 1024.0);
}
BENCHMARK(normalizeCameraPhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    bench_support::runPeakCaseIfAsked(argc, argv, kPeakCases);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
