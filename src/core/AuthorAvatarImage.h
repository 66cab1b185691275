#pragma once

#include "core/Bitmap.h"

#include <cstdint>
#include <memory>

namespace core {

/// The avatar a store publishes: its decoded bitmap and when the remote copy was last fetched or
/// confirmed. The bitmap is shared, so republishing it with a new time copies no pixels; two
/// images are equal when they hold the same bitmap object and the same time.
struct AuthorAvatarImage {
    std::shared_ptr<const Bitmap> bitmap;
    std::int64_t checkedAt = 0;

    friend bool operator==(const AuthorAvatarImage&, const AuthorAvatarImage&) = default;
};

} // namespace core
