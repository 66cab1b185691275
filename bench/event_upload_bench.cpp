// The event photo path while a participant waits: converting a picked 6000 × 4000 photo into the
// upload's JPEG (goal: under 400 ms on one core, its peak memory growth under 80 MiB, measured in a
// process of its own, see PeakMemory.h), hashing a 10 MiB copy (goal: under 40 ms) and the part
// loop over 60 MiB against a transport that accepts at once (goal: under 200 ms).
#include "PeakMemory.h"

#include "account/upload/EventPhotoConverter.h"
#include "account/upload/PhotoParts.h"
#include "account/upload/UploadFiles.h"
#include "account/upload/UploadProgressState.h"
#include "core/Bytes.h"
#include "core/JpegEncoder.h"
#include "core/SecureRandom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
const std::string kUser = "a11ce000-0000-4000-8000-000000000001";

// A camera-like picture: smooth gradients with fine grain, quality 90.
core::Bytes cameraJpeg()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t seed = 7;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1664525 + 1013904223;
            const int grain = static_cast<int>(seed >> 28) - 8;
            const auto channel
                = [grain](int value) { return static_cast<std::uint32_t>(std::clamp(value + grain, 0, 255)); };
            pixels[static_cast<std::size_t>(y) * kWidth + x] = 0xff000000u | channel(x * 255 / kWidth) << 16
                | channel(y * 255 / kHeight) << 8 | channel(((x + y) / 16) % 256);
        }
    }
    return *core::encodeJpeg(kWidth, kHeight, pixels.data(), 90, 64u << 20);
}

/// A folder of its own for the app's data, removed at exit.
const std::filesystem::path& dataHome()
{
    static const std::filesystem::path home = [] {
        std::filesystem::path path
            = std::filesystem::temp_directory_path() / ("event-upload-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        ::setenv("XDG_DATA_HOME", (path / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (path / "cache").c_str(), 1);
        std::atexit([] { std::filesystem::remove_all(dataHome()); });
        return path;
    }();
    return home;
}

std::string randomFile(const std::string& name, std::size_t bytes)
{
    const std::string path = (dataHome() / name).string();
    const core::Bytes content = core::secureRandomBytes(bytes);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()), bytes);
    return path;
}

const std::map<std::string, bench_support::PeakCase> kPeakCases {
    { "convert",
        [] {
            (void)dataHome();
            auto jpeg = std::make_shared<const core::Bytes>(cameraJpeg());
            return std::function<void()>(
                [jpeg] { std::filesystem::remove(account::upload::convertEventPhoto(*jpeg, kUser)); });
        } },
};

void convertCameraPhoto(benchmark::State& state)
{
    (void)dataHome();
    const core::Bytes jpeg = cameraJpeg();
    std::uintmax_t written = 0;
    for (auto _ : state) {
        const std::string path = account::upload::convertEventPhoto(jpeg, kUser);
        state.PauseTiming();
        written = std::filesystem::file_size(path);
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    if (const std::optional<double> peak = bench_support::peakGrowthMiB("convert")) {
        state.counters["peak_MiB"] = *peak;
    } else {
        state.SkipWithError("the fresh process that measures the peak failed");
    }
    state.counters["source_MiB"] = static_cast<double>(jpeg.size()) / (1024.0 * 1024.0);
    state.counters["jpeg_MiB"] = static_cast<double>(written) / (1024.0 * 1024.0);
}
BENCHMARK(convertCameraPhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

void hashTenMiB(benchmark::State& state)
{
    const std::string path = randomFile("ten.photo", 10'485'760);
    for (auto _ : state) {
        benchmark::DoNotOptimize(account::upload::fileSha256Hex(path));
    }
}
BENCHMARK(hashTenMiB)->Unit(benchmark::kMillisecond);

void partLoopSixtyMiB(benchmark::State& state)
{
    std::vector<std::string> photos;
    for (int i = 0; i < 6; ++i) {
        photos.push_back(randomFile(std::to_string(i) + ".photo", 10'485'760));
    }
    const account::upload::UploadRequest accepting
        = [](const std::string&, const std::string&, const std::optional<core::json::Value>& body) {
              benchmark::DoNotOptimize(body);
              return core::json::Value::object();
          };
    std::int64_t parts = 0;
    for (auto _ : state) {
        account::upload::UploadProgressState progress(
            6 * 10'485'760LL, 0, [](const auto& value) { benchmark::DoNotOptimize(value); });
        for (std::size_t i = 0; i < photos.size(); ++i) {
            account::upload::sendPhotoParts(photos[i], 10'485'760, "photo-" + std::to_string(i),
                account::upload::uploadPartCount(10'485'760), i, photos.size(), progress, accepting);
        }
        parts = 6 * account::upload::uploadPartCount(10'485'760);
        benchmark::DoNotOptimize(progress.confirmed());
    }
    state.counters["parts"] = static_cast<double>(parts);
}
BENCHMARK(partLoopSixtyMiB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench_support::runPeakCaseIfAsked(argc, argv, kPeakCases);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
