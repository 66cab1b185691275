#include "core/AreaResampler.h"

#include "core/Failure.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace core {

namespace {

constexpr int kChannels = 4;

// Sums are never negative, so adding a half and truncating rounds to nearest. Through a signed
// integer, which vector units convert to.
std::uint32_t channelOf(float value)
{
    return static_cast<std::uint32_t>(std::min<std::int32_t>(255, static_cast<std::int32_t>(value + 0.5F)));
}

} // namespace

AreaResampler::AreaResampler(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t targetWidth,
    std::int32_t targetHeight, RowSink sink)
    : sourceWidth_(sourceWidth)
    , sourceHeight_(sourceHeight)
    , targetWidth_(targetWidth)
    , targetHeight_(targetHeight)
    , sink_(std::move(sink))
    , rowScale_(static_cast<double>(targetHeight) / sourceHeight)
{
    require(targetWidth >= 1 && targetWidth <= sourceWidth && targetHeight >= 1 && targetHeight <= sourceHeight);
    // A source column covers [x, x + 1) of the source, that is [x·s, (x + 1)·s) of the target
    // with s ≤ 1: it falls in at most two target columns, each getting its share of s. A column
    // within one gives the next nothing, which adds a zero there: the sums stay exactly the same.
    const double scale = static_cast<double>(targetWidth) / sourceWidth;
    columns_.reserve(static_cast<std::size_t>(sourceWidth));
    for (std::int32_t x = 0; x < sourceWidth; ++x) {
        const double from = x * scale;
        const double to = (x + 1) * scale;
        const auto first = static_cast<std::int32_t>(from);
        const auto boundary = static_cast<double>(first + 1);
        if (to <= boundary || first + 1 >= targetWidth) {
            columns_.push_back({ first, static_cast<float>(scale), 0.0F });
        } else {
            columns_.push_back({ first, static_cast<float>(boundary - from), static_cast<float>(to - boundary) });
        }
    }
    const auto width = static_cast<std::size_t>(targetWidth) * kChannels;
    // One column more for the zero share of the last column.
    shrunk_.resize(width + kChannels);
    sums_.assign(width, 0.0F);
    out_.resize(static_cast<std::size_t>(targetWidth));
}

void AreaResampler::push(const std::uint32_t* row)
{
    require(sourceRow_ < sourceHeight_);
    if (targetWidth_ == sourceWidth_ && targetHeight_ == sourceHeight_) {
        ++sourceRow_;
        sink_(row);
        return;
    }
    shrinkRow(row);
    // The row covers [y·s, (y + 1)·s) of the target rows, again in at most two of them.
    const double from = sourceRow_ * rowScale_;
    const double to = (sourceRow_ + 1) * rowScale_;
    ++sourceRow_;
    const auto boundary = static_cast<double>(targetRow_ + 1);
    if (to < boundary && sourceRow_ < sourceHeight_) {
        addRow(static_cast<float>(to - from));
        return;
    }
    const bool last = targetRow_ + 1 >= targetHeight_;
    addRow(static_cast<float>(last ? to - from : boundary - from));
    if (!last || sourceRow_ == sourceHeight_) {
        emitRow();
    }
    if (!last && to > boundary) {
        addRow(static_cast<float>(to - boundary));
    }
}

void AreaResampler::shrinkRow(const std::uint32_t* row)
{
    // Channel c of a pixel is the byte at bit 8·c of its word: blue, green, red, alpha. Columns go
    // to target columns in order, each to its predecessor's or the one after: the sums of the two
    // it falls in are kept at hand and stored when it moves on. Each sum still adds its shares in
    // column order, starting from zero, so the result is the same as adding them in place.
    float* const shrunk = shrunk_.data();
    const Column* const columns = columns_.data();
    float current[kChannels] = {};
    float next[kChannels] = {};
    std::int32_t target = 0;
    for (std::int32_t x = 0; x < sourceWidth_; ++x) {
        const Column column = columns[x];
        if (column.first != target) {
            std::copy(current, current + kChannels, shrunk + static_cast<std::size_t>(target) * kChannels);
            std::copy(next, next + kChannels, current);
            std::fill(next, next + kChannels, 0.0F);
            target = column.first;
        }
        const std::uint32_t pixel = row[x];
        for (int c = 0; c < kChannels; ++c) {
            const auto channel = static_cast<float>((pixel >> (8 * c)) & 0xff);
            current[c] += channel * column.share;
            next[c] += channel * column.nextShare;
        }
    }
    std::copy(current, current + kChannels, shrunk + static_cast<std::size_t>(target) * kChannels);
    std::copy(next, next + kChannels, shrunk + static_cast<std::size_t>(target + 1) * kChannels);
}

void AreaResampler::addRow(float weight)
{
    const std::size_t count = sums_.size();
    float* const sums = sums_.data();
    const float* const shrunk = shrunk_.data();
    for (std::size_t i = 0; i < count; ++i) {
        sums[i] += shrunk[i] * weight;
    }
}

void AreaResampler::emitRow()
{
    const std::size_t count = sums_.size();
    float* const sums = sums_.data();
    if constexpr (std::endian::native == std::endian::little) {
        // Channel c is byte c of the word in memory: one pass over the channels, which vectorises.
        auto* const bytes = reinterpret_cast<std::uint8_t*>(out_.data());
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = static_cast<std::uint8_t>(channelOf(sums[i]));
            sums[i] = 0.0F;
        }
    } else {
        std::uint32_t* const out = out_.data();
        for (std::size_t x = 0; x < static_cast<std::size_t>(targetWidth_); ++x) {
            std::uint32_t word = 0;
            for (int c = 0; c < kChannels; ++c) {
                word |= channelOf(sums[x * kChannels + c]) << (8 * c);
                sums[x * kChannels + c] = 0.0F;
            }
            out[x] = word;
        }
    }
    ++targetRow_;
    sink_(out_.data());
}

} // namespace core
