#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace demo {

/// A PNG of `width` × `height` opaque pixels drawn from `seed` alone: a diagonal blend of two
/// colours of the seed's hue under rings around a point the seed picks. Stands in for artwork the
/// demo must not copy (jackets, avatars, store headers); the same seed always gives the same bytes.
[[nodiscard]] core::Bytes demoPicture(std::int32_t width, std::int32_t height, std::uint32_t seed);

} // namespace demo
