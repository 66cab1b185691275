#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

/// A PNG as libpng, the reference decoder, reads it.
struct LibpngImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    /// The rows as stored: straight RGBA bytes for an 8-bit RGBA file.
    std::vector<std::uint8_t> pixels;
};

/// The file decoded by libpng; throws std::runtime_error when libpng refuses it.
[[nodiscard]] LibpngImage decodeWithLibpng(const std::filesystem::path& file);

} // namespace testing_support
