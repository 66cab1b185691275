#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

/// Shrinks an image that arrives row by row, each target pixel the mean of the source area it
/// covers (partly covered source pixels count by their share). Works on premultiplied
/// 0xAARRGGBB words (see Bitmap), so colours under transparent pixels never bleed. Holds only a
/// few rows, never the image.
class AreaResampler {
public:
    /// Gets each finished target row of targetWidth words, top to bottom; valid during the call.
    using RowSink = std::function<void(const std::uint32_t*)>;

    /// Each target side lies in 1..its source side (InvalidArgument otherwise).
    AreaResampler(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t targetWidth,
        std::int32_t targetHeight, RowSink sink);

    /// The next source row, of sourceWidth words. Exactly sourceHeight rows are pushed.
    void push(const std::uint32_t* row);

private:
    // Source column x adds `share` of itself to target column `first` and `nextShare` to the next.
    struct Column {
        std::int32_t first;
        float share;
        float nextShare;
    };

    void shrinkRow(const std::uint32_t* row);
    void addRow(float weight);
    void emitRow();

    std::int32_t sourceWidth_;
    std::int32_t sourceHeight_;
    std::int32_t targetWidth_;
    std::int32_t targetHeight_;
    RowSink sink_;
    std::vector<Column> columns_;
    std::vector<float> shrunk_;
    std::vector<float> sums_;
    std::vector<std::uint32_t> out_;
    double rowScale_;
    std::int32_t sourceRow_ = 0;
    std::int32_t targetRow_ = 0;
};

} // namespace core
