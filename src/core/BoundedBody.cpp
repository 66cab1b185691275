#include "core/BoundedBody.h"

#include "core/Failure.h"

#include <utility>

namespace core {

BoundedBody::BoundedBody(std::int32_t limit)
    : limit_(static_cast<std::size_t>(limit))
{
    require(limit >= 0);
}

void BoundedBody::append(ByteView chunk)
{
    if (chunk.size() > limit_ - bytes_.size()) {
        throw ResponseTooLarge();
    }
    bytes_.insert(bytes_.end(), chunk.begin(), chunk.end());
}

Bytes BoundedBody::take()
{
    return std::exchange(bytes_, Bytes {});
}

} // namespace core
