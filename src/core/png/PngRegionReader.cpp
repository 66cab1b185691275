/*
 * Decodes one band of a PNG's rows straight into a pixel buffer, shrinking it on the way.
 * readPngRegion sizes the buffer, picks a restart point and walks the chunks; bytes go from
 * FileSource through the Inflater to RegionRows, which counts scanlines and copies the ones it
 * keeps. RegionRows also steers the loops: once its last row is in, no further slice is inflated
 * and no further chunk is read. The row counter must start at the row where inflating starts,
 * since the inflated bytes carry no row numbers.
 */
#include "core/png/PngRegionReader.h"

#include "core/CompressionFailure.h"
#include "core/CompressionFormat.h"
#include "core/Failure.h"
#include "core/Inflater.h"
#include "core/async/CurrentJob.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>

namespace core {

namespace {

constexpr std::array<std::uint8_t, 8> kExpectedSignature { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A };
constexpr std::uint32_t kMaxChunk = 1 << 20;
// Compressed input goes to the inflater in small slices, so that little is inflated past the
// region's last row: one slice of flat rows can expand a thousandfold.
constexpr std::size_t kInflateSlice = 2048;

[[nodiscard]] std::uint32_t bigEndian(const std::uint8_t* in)
{
    // Each byte is widened before its shift: as a promoted int, a first byte of 0x80 or more
    // shifted by 24 would reach the sign bit.
    return (std::uint32_t { in[0] } << 24) | (std::uint32_t { in[1] } << 16) | (std::uint32_t { in[2] } << 8) | in[3];
}

/// A file read through a buffer, with seeks.
class FileSource {
public:
    explicit FileSource(const std::filesystem::path& file)
        : buffer_(1 << 18)
    {
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            const int error = errno;
            throw IoError("Cannot open " + file.string() + ": " + std::strerror(error), error == ENOENT);
        }
    }
    ~FileSource() { ::close(descriptor_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    [[nodiscard]] bool atEnd() { return position_ == end_ && !refill(); }

    void read(std::uint8_t* out, std::size_t count)
    {
        while (count > 0) {
            if (position_ == end_ && !refill()) {
                throw IoError("The image file ends early.", false);
            }
            const std::size_t take = std::min(count, end_ - position_);
            std::memcpy(out, buffer_.data() + position_, take);
            position_ += take;
            out += take;
            count -= take;
        }
    }

    // Reads the bytes and drops them instead of calling lseek, which would move past the end of
    // the file without an error; this way a chunk cut short is noticed.
    void skip(std::uint64_t count)
    {
        while (count > 0) {
            if (position_ == end_ && !refill()) {
                throw IoError("The image file ends early.", false);
            }
            const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, end_ - position_));
            position_ += take;
            count -= take;
        }
    }

    void seek(std::uint64_t offset)
    {
        if (::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) {
            throw IoError("Cannot seek in the image file.", false);
        }
        // Empties the buffer so the next read starts at the new offset rather than with bytes left
        // from the old one.
        position_ = end_ = 0;
    }

private:
    bool refill()
    {
        for (;;) {
            const ssize_t done = ::read(descriptor_, buffer_.data(), buffer_.size());
            if (done < 0 && errno == EINTR) {
                continue;
            }
            if (done < 0) {
                throw IoError(std::string("Cannot read the image file: ") + std::strerror(errno), false);
            }
            position_ = 0;
            end_ = static_cast<std::size_t>(done);
            return done > 0;
        }
    }

    int descriptor_ = -1;
    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

/// Takes inflated scanlines and keeps the region's pixels.
class RegionRows {
public:
    RegionRows(RgbaPixels& out, std::int32_t width, std::int32_t top, std::int32_t count, std::int32_t factor,
        std::int32_t firstRow)
        : out_(out)
        , lineLength_(1 + 4 * static_cast<std::size_t>(width))
        , top_(top)
        , end_(top + count)
        , factor_(factor)
        , rows_(firstRow)
        , line_(factor > 1 ? lineLength_ : 0)
    {
    }

    [[nodiscard]] bool done() const { return rows_ >= end_; }

    // Pieces may end anywhere, even inside a pixel, so fill_ carries the position in the current
    // scanline over to the next call. Bytes after the region's last row are ignored.
    void take(ByteView piece)
    {
        while (!piece.empty() && !done()) {
            if (fill_ == 0) {
                // Rows are copied without undoing a filter, so a row passing through must have
                // type 0, even one above the region.
                check(piece[0] == 0);
                // Decided once per scanline: with top_ 10 and factor_ 4, rows 10, 14 and 18 are
                // kept and go to output rows 0, 1 and 2.
                keeping_ = rows_ >= top_ && (rows_ - top_) % factor_ == 0;
            }
            const std::size_t take = std::min(lineLength_ - fill_, piece.size());
            if (keeping_) {
                keep(piece.first(take));
            }
            fill_ += take;
            piece = piece.subspan(take);
            if (fill_ == lineLength_) {
                if (keeping_ && factor_ > 1) {
                    decimate();
                }
                fill_ = 0;
                ++rows_;
            }
        }
    }

private:
    [[nodiscard]] std::uint8_t* outRow() const
    {
        return out_.bytes.data() + static_cast<std::size_t>((rows_ - top_) / factor_) * 4 * out_.width;
    }

    void keep(ByteView bytes)
    {
        // A reduced row is collected whole first, because the pixels to keep could be split
        // between pieces.
        if (factor_ > 1) {
            std::memcpy(line_.data() + fill_, bytes.data(), bytes.size());
            return;
        }
        // Scanline byte 0 is the filter type; pixels start at byte 1.
        const std::size_t filter = fill_ == 0 ? 1 : 0;
        // At fill_ 0 the filter byte is left out and the copy lands at offset 0; at fill_ 5 it
        // lands at 5 - 1 = 4, the second pixel.
        std::memcpy(outRow() + fill_ + filter - 1, bytes.data() + filter, bytes.size() - filter);
    }

    void decimate()
    {
        std::uint8_t* out = outRow();
        const std::uint8_t* in = line_.data() + 1;
        const std::size_t step = 4 * static_cast<std::size_t>(factor_);
        for (std::int32_t x = 0; x < out_.width; ++x, out += 4, in += step) {
            std::memcpy(out, in, 4);
        }
    }

    RgbaPixels& out_;
    std::size_t lineLength_;
    std::int32_t top_;
    std::int32_t end_;
    std::int32_t factor_;
    std::int32_t rows_;
    std::vector<std::uint8_t> line_;
    std::size_t fill_ = 0;
    bool keeping_ = false;
};

struct ChunkHeader {
    std::uint32_t length = 0;
    std::array<char, 4> type {};
};

[[nodiscard]] ChunkHeader readHeader(FileSource& source)
{
    std::array<std::uint8_t, 8> bytes {};
    source.read(bytes.data(), bytes.size());
    ChunkHeader header { bigEndian(bytes.data()), {} };
    std::memcpy(header.type.data(), bytes.data() + 4, 4);
    // Checked before a buffer is sized from the length, so a damaged length field cannot ask for
    // gigabytes.
    require(header.length <= kMaxChunk);
    return header;
}

[[nodiscard]] bool isType(const ChunkHeader& header, const char* type)
{
    return std::memcmp(header.type.data(), type, 4) == 0;
}

void checkHeader(FileSource& source, const ChunkHeader& header, std::int32_t width, std::int32_t height)
{
    check(header.length >= 10);
    std::array<std::uint8_t, 10> fields {};
    source.read(fields.data(), fields.size());
    // Passes over what is left of the chunk: for a length of 13 that is 13 - 10 + 4 = 7 bytes, the
    // last four being the CRC.
    source.skip(header.length - fields.size() + 4);
    check(bigEndian(fields.data()) == static_cast<std::uint32_t>(width)
        && bigEndian(fields.data() + 4) == static_cast<std::uint32_t>(height) && fields[8] == 8 && fields[9] == 6);
}

} // namespace

std::int32_t regionReduction(std::int32_t width, std::int32_t targetWidth)
{
    std::int32_t factor = 1;
    // For width 1000 and target 300, 1000 / 2 = 500 allows factor 2, while 1000 / 4 = 250 falls
    // short, so the result is 2. The first test keeps factor * 2 from overflowing.
    while (factor <= std::numeric_limits<std::int32_t>::max() / 2 && width / (factor * 2) >= targetWidth) {
        factor *= 2;
    }
    return factor;
}

RgbaPixels readPngRegion(const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t top,
    std::int32_t count, std::int32_t targetWidth, std::span<const PngRestart> restarts)
{
    // Compares top with height - count, since top + count could overflow for large arguments.
    require(width >= 1 && top >= 0 && count >= 1 && top <= height - count && targetWidth >= 1);
    const std::int32_t factor = regionReduction(width, targetWidth);
    RgbaPixels pixels;
    // Rounds up, because column 0 is kept at any factor: width 5 at factor 2 keeps columns 0, 2
    // and 4, and (5 - 1) / 2 + 1 = 3.
    pixels.width = (width - 1) / factor + 1;
    pixels.height = (count - 1) / factor + 1;
    const std::uint64_t size
        = std::uint64_t { 4 } * static_cast<std::uint64_t>(pixels.width) * static_cast<std::uint64_t>(pixels.height);
    require(size <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()));
    pixels.bytes.resize(static_cast<std::size_t>(size));

    std::optional<PngRestart> restart;
    for (const PngRestart& point : restarts) {
        // Finds the nearest point at or above top, whatever the order of the list. Row 0 is left
        // out, as reading from the start needs no seek.
        if (point.row > 0 && point.row <= top && (!restart || point.row > restart->row)) {
            restart = point;
        }
    }
    const std::int32_t firstRow = restart ? restart->row : 0;
    RegionRows rows(pixels, width, top, count, factor, firstRow);
    const std::uint64_t lineLength = 1 + 4 * static_cast<std::uint64_t>(width);
    // A restart point lies inside the zlib stream, past its header, so inflating from there must
    // expect raw deflate data. The limit is the size of the rows from firstRow to the image's end.
    Inflater inflater(restart ? CompressionFormat::Raw : CompressionFormat::Zlib,
        static_cast<std::uint64_t>(height - firstRow) * lineLength);
    const Inflater::Sink sink = [&rows](ByteView piece) { rows.take(piece); };

    FileSource source(file);
    std::array<std::uint8_t, 8> signature {};
    source.read(signature.data(), signature.size());
    check(signature == kExpectedSignature);
    std::vector<std::uint8_t> data;
    const auto inflate = [&](ByteView compressed) {
        // Damaged data, or more of it than the image holds, makes the file no such PNG.
        try {
            for (std::size_t at = 0; at < compressed.size() && !rows.done(); at += kInflateSlice) {
                ensureActive();
                inflater.write(compressed.subspan(at, std::min(kInflateSlice, compressed.size() - at)), sink);
            }
        } catch (const CorruptData&) {
            throw InvalidState();
        } catch (const OutputLimitExceeded&) {
            throw InvalidState();
        }
    };
    const auto readData = [&](const ChunkHeader& header) {
        data.resize(header.length);
        source.read(data.data(), data.size());
        source.skip(4); // CRC, not checked
    };
    bool seekPending = restart.has_value();
    while (!rows.done() && !inflater.ended() && !source.atEnd()) {
        ensureActive();
        const ChunkHeader header = readHeader(source);
        if (isType(header, "IHDR")) {
            checkHeader(source, header, width, height);
            if (seekPending) {
                // The header stands first; the data goes on from the restart point.
                seekPending = false;
                source.seek(restart->chunkOffset);
                const ChunkHeader resumed = readHeader(source);
                // The point must lead to an IDAT chunk with data left after the skipped bytes; the
                // subspan below relies on that.
                check(isType(resumed, "IDAT") && restart->skip < resumed.length);
                readData(resumed);
                inflate(ByteView(data).subspan(restart->skip));
            }
        } else if (isType(header, "IDAT")) {
            // Image data ahead of the header would be fed to an inflater set up for the restart
            // point.
            check(!seekPending);
            readData(header);
            inflate(data);
        } else {
            source.skip(std::uint64_t { header.length } + 4);
        }
    }
    // The loop also ends when the deflate stream or the file runs out, which may be before the
    // region is filled.
    check(rows.done());
    return pixels;
}

} // namespace core
