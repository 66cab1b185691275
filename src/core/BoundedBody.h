#pragma once

#include "core/Bytes.h"
#include "core/CoreTexts.h"
#include "core/Failure.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// A body went past its cap: an argument failure ("响应过大") of its own kind, so callers that
/// treat it apart go by the type rather than the text.
class ResponseTooLarge : public InvalidArgument {
public:
    ResponseTooLarge()
        : InvalidArgument(std::string(texts::kResponseTooLarge))
    {
    }
};

/// A body collected under a cap of `limit` bytes, as its pieces arrive. A body of exactly `limit`
/// bytes is taken whole; the piece that would go past it throws ResponseTooLarge ("响应过大")
/// instead of being held, so no more than `limit` bytes are ever kept and the transfer stops
/// there. A declared length plays no part.
class BoundedBody {
public:
    /// `limit` must not be negative.
    explicit BoundedBody(std::int32_t limit);

    void append(ByteView chunk);

    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    /// The bytes so far; the body is left empty.
    [[nodiscard]] Bytes take();

private:
    std::size_t limit_;
    Bytes bytes_;
};

} // namespace core
