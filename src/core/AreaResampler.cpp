#include "core/AreaResampler.h"

#include "core/Failure.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

constexpr int kChannels = 4;

// Sums are never negative, so adding a half and truncating rounds to nearest.
std::uint32_t channelOf(float value)
{
    return std::min<std::uint32_t>(255, static_cast<std::uint32_t>(value + 0.5F));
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
    // with s ≤ 1: it falls in at most two target columns, each getting its share of s.
    const double scale = static_cast<double>(targetWidth) / sourceWidth;
    tapStart_.reserve(static_cast<std::size_t>(sourceWidth) + 1);
    taps_.reserve(static_cast<std::size_t>(sourceWidth) * 2);
    for (std::int32_t x = 0; x < sourceWidth; ++x) {
        tapStart_.push_back(static_cast<std::int32_t>(taps_.size()));
        const double from = x * scale;
        const double to = (x + 1) * scale;
        const auto first = static_cast<std::int32_t>(from);
        const auto boundary = static_cast<double>(first + 1);
        if (to <= boundary || first + 1 >= targetWidth) {
            taps_.push_back({ first, static_cast<float>(scale) });
        } else {
            taps_.push_back({ first, static_cast<float>(boundary - from) });
            taps_.push_back({ first + 1, static_cast<float>(to - boundary) });
        }
    }
    tapStart_.push_back(static_cast<std::int32_t>(taps_.size()));
    const auto width = static_cast<std::size_t>(targetWidth) * kChannels;
    shrunk_.resize(width);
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
    std::fill(shrunk_.begin(), shrunk_.end(), 0.0F);
    for (std::int32_t x = 0; x < sourceWidth_; ++x) {
        const std::uint32_t pixel = row[x];
        const auto alpha = static_cast<float>(pixel >> 24);
        const auto red = static_cast<float>((pixel >> 16) & 0xff);
        const auto green = static_cast<float>((pixel >> 8) & 0xff);
        const auto blue = static_cast<float>(pixel & 0xff);
        for (std::int32_t tap = tapStart_[x]; tap < tapStart_[x + 1]; ++tap) {
            float* target = shrunk_.data() + static_cast<std::size_t>(taps_[tap].target) * kChannels;
            const float weight = taps_[tap].weight;
            target[0] += alpha * weight;
            target[1] += red * weight;
            target[2] += green * weight;
            target[3] += blue * weight;
        }
    }
}

void AreaResampler::addRow(float weight)
{
    const std::size_t count = sums_.size();
    for (std::size_t i = 0; i < count; ++i) {
        sums_[i] += shrunk_[i] * weight;
    }
}

void AreaResampler::emitRow()
{
    for (std::int32_t x = 0; x < targetWidth_; ++x) {
        const float* sum = sums_.data() + static_cast<std::size_t>(x) * kChannels;
        out_[x] = (channelOf(sum[0]) << 24) | (channelOf(sum[1]) << 16) | (channelOf(sum[2]) << 8) | channelOf(sum[3]);
    }
    std::fill(sums_.begin(), sums_.end(), 0.0F);
    ++targetRow_;
    sink_(out_.data());
}

} // namespace core
