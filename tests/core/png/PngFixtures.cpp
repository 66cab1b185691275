#include "PngFixtures.h"

#include "core/Crc32.h"
#include "core/png/PngStreamWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace core::testing {

std::uint32_t patternPixel(std::int32_t x, std::int32_t y)
{
    const auto red = static_cast<std::uint32_t>((x * 7 + y) & 0xFF);
    const auto green = static_cast<std::uint32_t>((x ^ y) & 0xFF);
    const auto blue = static_cast<std::uint32_t>((y * 3 + x / 64) & 0xFF);
    return 0xFF000000U | (red << 16) | (green << 8) | blue;
}

std::filesystem::path writePattern(
    const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t restartRows)
{
    PngStreamWriter writer(file, width, height, restartRows);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x)] = patternPixel(x, y);
        }
        writer.writeRow(row);
    }
    writer.finish();
    return file;
}

Bytes chunk(const std::string& type, const Bytes& data)
{
    const auto size = static_cast<std::uint32_t>(data.size());
    Bytes out(12 + data.size());
    const auto put = [&out](std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            out[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
        }
    };
    put(0, size);
    std::copy_n(type.begin(), 4, out.begin() + 4);
    std::copy(data.begin(), data.end(), out.begin() + 8);
    put(8 + data.size(), crc32(ByteView(out).subspan(4, 4 + data.size())));
    return out;
}

std::vector<RawChunk> chunksOf(const Bytes& file)
{
    std::vector<RawChunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = (std::uint32_t { file[at] } << 24) | (std::uint32_t { file[at + 1] } << 16)
            | (std::uint32_t { file[at + 2] } << 8) | file[at + 3];
        const std::size_t end = at + 12 + length;
        chunks.push_back({ std::string(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8)),
            Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                file.begin() + static_cast<std::ptrdiff_t>(std::min(end, file.size()))) });
        at = end;
    }
    return chunks;
}

Bytes readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::filesystem::path& file, const Bytes& bytes)
{
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace core::testing
