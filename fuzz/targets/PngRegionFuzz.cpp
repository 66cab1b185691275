// The PNG region reader. Written images: every band read back, from the start or from a restart
// point, holds the pixels written, reduced as announced. Any other file: a band of the size asked
// for, or one of the failures the reader names.
#include "FuzzTarget.h"

#include "core/Failure.h"
#include "core/png/PngRegionReader.h"
#include "core/png/PngStreamWriter.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

namespace {

struct Region {
    std::int32_t width;
    std::int32_t height;
    std::int32_t top;
    std::int32_t count;
    std::int32_t targetWidth;
};

/// A region of an image of at most 64 × 64 pixels, from the first bytes of the input.
Region regionOf(std::span<const std::uint8_t> input)
{
    const auto at = [&](std::size_t i) -> std::int32_t { return i < input.size() ? input[i] : 0; };
    Region region {};
    region.width = 1 + at(1) % 64;
    region.height = 1 + at(2) % 64;
    region.top = at(3) % region.height;
    region.count = 1 + at(4) % (region.height - region.top);
    region.targetWidth = 1 + at(5) % region.width;
    return region;
}

std::filesystem::path scratchFile()
{
    return std::filesystem::temp_directory_path() / ("png-region-fuzz-" + std::to_string(::getpid()) + ".png");
}

std::int32_t ceilDiv(std::int32_t a, std::int32_t b)
{
    return (a + b - 1) / b;
}

void checkWritten(const Region& region, std::span<const std::uint8_t> colours, const std::filesystem::path& file)
{
    const auto pixel = [&](std::int32_t x, std::int32_t y) -> std::uint32_t {
        const std::size_t i = static_cast<std::size_t>(y) * region.width + x;
        const std::uint8_t c = colours.empty() ? 0 : colours[i % colours.size()];
        return 0xFF000000u | static_cast<std::uint32_t>(c) << 16 | static_cast<std::uint32_t>(c ^ 0x5A) << 8
            | (i & 0xFF);
    };
    std::vector<core::PngRestart> restarts;
    {
        core::PngStreamWriter writer(file, region.width, region.height, 1 + region.height / 4);
        std::vector<std::uint32_t> row(region.width);
        for (std::int32_t y = 0; y < region.height; ++y) {
            for (std::int32_t x = 0; x < region.width; ++x) {
                row[x] = pixel(x, y);
            }
            writer.writeRow(row);
        }
        writer.finish();
        restarts = writer.restarts();
    }
    for (const bool restarted : { false, true }) {
        const core::RgbaPixels band
            = core::readPngRegion(file, region.width, region.height, region.top, region.count, region.targetWidth,
                restarted ? std::span<const core::PngRestart>(restarts) : std::span<const core::PngRestart>());
        const std::int32_t f = core::regionReduction(region.width, region.targetWidth);
        fuzz::expect(band.width == ceilDiv(region.width, f) && band.height == ceilDiv(region.count, f),
            "a band has the reduced size");
        fuzz::expect(band.bytes.size() == static_cast<std::size_t>(band.width) * band.height * 4, "a band is whole");
        for (std::int32_t y = 0; y < band.height; ++y) {
            for (std::int32_t x = 0; x < band.width; ++x) {
                const std::uint32_t expected = pixel(x * f, region.top + y * f);
                const std::uint8_t* got = &band.bytes[(static_cast<std::size_t>(y) * band.width + x) * 4];
                fuzz::expect(got[0] == (expected >> 16 & 0xFF) && got[1] == (expected >> 8 & 0xFF)
                        && got[2] == (expected & 0xFF) && got[3] == 0xFF,
                    "a band holds the pixels written");
            }
        }
    }
}

void checkAnyFile(const Region& region, std::span<const std::uint8_t> bytes, const std::filesystem::path& file)
{
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    try {
        const core::RgbaPixels band
            = core::readPngRegion(file, region.width, region.height, region.top, region.count, region.targetWidth);
        const std::int32_t f = core::regionReduction(region.width, region.targetWidth);
        fuzz::expect(band.width == ceilDiv(region.width, f) && band.height == ceilDiv(region.count, f)
                && band.bytes.size() == static_cast<std::size_t>(band.width) * band.height * 4,
            "a band read from any file has the reduced size");
    } catch (const core::InvalidArgument&) {
    } catch (const core::InvalidState&) {
    } catch (const core::IoError&) {
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(png_region)
{
    if (input.empty()) {
        return;
    }
    const Region region = regionOf(input);
    const std::span<const std::uint8_t> rest = input.subspan(std::min<std::size_t>(6, input.size()));
    const std::filesystem::path file = scratchFile();
    if (input[0] % 2 == 0) {
        checkWritten(region, rest, file);
    } else {
        checkAnyFile(region, rest, file);
    }
    std::filesystem::remove(file);
}
