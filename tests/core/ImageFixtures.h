#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <string>

namespace image_fixtures {

/// The encoders the decoder must read.
enum class ImageKind { Png, Jpeg, Webp };

[[nodiscard]] std::string kindName(ImageKind kind);

/// `width` × `height` pixels of R, G, B, A bytes, all of one colour.
[[nodiscard]] core::Bytes solidRgba(
    int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);

/// `rgba` encoded as `kind` (JPEG at quality 100 drops alpha; WebP is lossless).
[[nodiscard]] core::Bytes encodeImage(ImageKind kind, int width, int height, const core::Bytes& rgba);

/// A JPEG stored as Adobe (inverted) CMYK, of one colour given by its CMYK ink values.
[[nodiscard]] core::Bytes encodeAdobeCmykJpeg(
    int width, int height, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow, std::uint8_t black);

/// A grey progressive JPEG of `width` × `height` that holds `scans` scans: its first scan, then its
/// second one repeated, as a hostile file would. libjpeg only warns about the repeats.
[[nodiscard]] core::Bytes manyScanJpeg(int width, int height, int scans);

/// A PNG signature, an IHDR chunk declaring `width` × `height` RGBA pixels and an empty IDAT
/// chunk: the header reads, the pixels cannot be decoded.
[[nodiscard]] core::Bytes pngHeaderOnly(std::uint32_t width, std::uint32_t height);

/// A grey 8-bit PNG of one shade: small to make even when it is large to decode.
[[nodiscard]] core::Bytes greyPng(int width, int height, std::uint8_t shade);

/// A TIFF structure (the body of an Exif block) in the given byte order whose first directory
/// holds one SHORT orientation tag with `orientation`.
[[nodiscard]] core::Bytes tiffWithOrientation(std::uint16_t orientation, bool littleEndian = false);

/// `encoded` (made by encodeImage as `kind`) with an Exif block carrying `tiff`: an APP1 segment
/// after a JPEG's SOI, an eXIf chunk after a PNG's IHDR, or an EXIF chunk in an extended WebP.
[[nodiscard]] core::Bytes withExif(ImageKind kind, const core::Bytes& encoded, const core::Bytes& tiff);

} // namespace image_fixtures
