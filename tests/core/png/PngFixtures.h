#pragma once

#include "core/Bytes.h"
#include "support/LibpngDecode.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core::testing {

/// A premultiplied ARGB pixel of the test pattern at (x, y): opaque, every channel varying.
[[nodiscard]] std::uint32_t patternPixel(std::int32_t x, std::int32_t y);

/// Writes a width × height pattern image with PngStreamWriter; returns the file.
std::filesystem::path writePattern(
    const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t restartRows = 0);

/// One chunk as a file holds it: length, type, data and a correct CRC.
[[nodiscard]] Bytes chunk(const std::string& type, const Bytes& data);

/// The chunks of a PNG file, in order, each as its type and its bytes in the file.
struct RawChunk {
    std::string type;
    Bytes bytes;
};
[[nodiscard]] std::vector<RawChunk> chunksOf(const Bytes& file);

[[nodiscard]] Bytes readAll(const std::filesystem::path& file);
void writeAll(const std::filesystem::path& file, const Bytes& bytes);

} // namespace core::testing
