#pragma once

#include "djmax/ui/b100/B100Document.h"

#include <QImage>

#include <cstdint>

namespace djmax::ui {

/// Rows top … top + count − 1 of the document, reduced by the largest power of two f for which
/// width ÷ f is still at least `targetWidth`: ceil(width ÷ f) × ceil(count ÷ f) straight RGBA pixels.
/// At most two regions decode at a time in the whole app; a call waits for its turn cancellably.
/// Blocks; worker thread. Fails as core::readPngRegion fails, with std::bad_alloc when the pixels do
/// not fit memory.
[[nodiscard]] QImage readB100Region(
    const B100Document& document, std::int32_t top, std::int32_t count, std::int32_t targetWidth);

} // namespace djmax::ui
