/*
 * Reads a PNG through libpng's row interface into one contiguous buffer, requesting no
 * transformations, so samples keep the file's own bit depth and colour type.
 */
#include "support/LibpngDecode.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace testing_support {

LibpngImage decodeWithLibpng(const std::filesystem::path& file)
{
    LibpngImage decoded;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        throw std::runtime_error("cannot open " + file.string());
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(in);
        throw std::runtime_error("libpng refused " + file.string());
    }
    png_init_io(png, in);
    png_read_info(png, info);
    decoded.width = png_get_image_width(png, info);
    decoded.height = png_get_image_height(png, info);
    decoded.bitDepth = png_get_bit_depth(png, info);
    decoded.colorType = png_get_color_type(png, info);
    decoded.interlace = png_get_interlace_type(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // One block holds the rows without gaps. A 3x2 image in 8-bit RGBA has 12 bytes a row, so 24
    // in all, and row 1 starts at byte 12.
    decoded.pixels.resize(rowBytes * decoded.height);
    std::vector<png_bytep> rows(decoded.height);
    for (std::uint32_t y = 0; y < decoded.height; ++y) {
        rows[y] = decoded.pixels.data() + rowBytes * y;
    }
    // Takes pointers to all rows at once because an interlaced image is filled in over several
    // passes.
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so errors in chunks after the pixels are noticed too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return decoded;
}

} // namespace testing_support
