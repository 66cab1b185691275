/*
 * Renders a scene in horizontal bands and streams the rows into a PNG under a temporary name, then
 * renames it. One image cache serves all the bands, so a picture scaled for one is reused by the
 * next. Cancellation is checked before each band and once more before the rename; it leaves by
 * exception, through the same cleanup as a failure.
 */
#include "djmax/ui/b100/B100DocumentWriter.h"

#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/CurrentJob.h"
#include "core/png/PngStreamWriter.h"
#include "djmax/ui/b100/B100Canvas.h"
#include "djmax/ui/b100/B100Renderer.h"

#include <QImage>

#include <algorithm>
#include <span>
#include <system_error>

namespace djmax::ui {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSmallestPng = 45;

// Takes an error code and drops it, so that a file that is missing or cannot be deleted does not
// replace the failure being passed on.
void removeIfThere(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

[[nodiscard]] fs::path makeDirectory(const fs::path& directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw core::IoError("Cannot create " + directory.string() + ": " + error.message(), false);
    }
    return directory;
}

} // namespace

B100Document writeB100Document(
    const fs::path& directory, const B100Scene& scene, const std::function<void(int percent)>& progress)
{
    const fs::path file = makeDirectory(directory) / ("b100-" + core::randomUuid() + ".png");
    // In the same directory as the final file, so the rename does not have to cross file systems.
    const fs::path part = fs::path(file.string() + ".part");
    const std::int32_t width = scene.width;
    const std::int32_t height = b100PixelHeight(scene.layout, width);
    try {
        core::PngStreamWriter writer(part, width, height, kB100RegionRows);
        B100ImageCache images;
        for (std::int32_t top = 0; top < height; top += kB100BandRows) {
            core::ensureActive();
            // The last band may be shorter: a height of 1100 gives bands of 512, 512 and 76 rows.
            const QImage band = renderB100(scene, images, std::min(height - top, kB100BandRows), top);
            for (int y = 0; y < band.height(); ++y) {
                writer.writeRow(std::span(
                    reinterpret_cast<const std::uint32_t*>(band.constScanLine(y)), static_cast<std::size_t>(width)));
            }
            if (progress) {
                // Capped at the height because the last band can end past it. With 1100 rows the
                // reports are 46, 93 and 100. The 64-bit type leaves room for the multiplication
                // by 100.
                const std::int64_t done = std::min<std::int64_t>(std::int64_t { top } + kB100BandRows, height);
                progress(static_cast<int>(done * 100 / height));
            }
        }
        const std::uint64_t size = writer.finish();
        core::ensureActive();
        core::check(size >= kSmallestPng);
        std::error_code error;
        fs::rename(part, file, error);
        if (error) {
            throw core::IoError("Cannot finish " + file.string() + ": " + error.message(), false);
        }
        return B100Document { file.string(), width, height, writer.restarts() };
    } catch (...) {
        // The writer lives inside the try block, so it is already destroyed when this runs.
        removeIfThere(part);
        // Matters when the rename succeeded but building the result threw.
        removeIfThere(file);
        throw;
    }
}

} // namespace djmax::ui
