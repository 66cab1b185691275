#pragma once

#include <cstdint>
#include <memory>

namespace images {
class ImageLoader;
}

namespace app {

/// The image fetcher's limits. Jackets and avatars are small files from well-known hosts, so a
/// stalled or oversized transfer is a fault and ends rather than holding a worker.
inline constexpr std::int64_t kImageConnectTimeoutMillis = 10'000;
inline constexpr std::int64_t kImageSocketTimeoutMillis = 20'000;
inline constexpr std::int64_t kImageRequestTimeoutMillis = 60'000;
inline constexpr std::int32_t kImageMaxBodyBytes = 8 * 1024 * 1024;

/// The disk cache's bound: exactly 128 MiB, whatever the free space.
inline constexpr std::uint64_t kJacketCacheMaxBytes = 134'217'728;

/// The app's loader: one HTTPS fetcher with the limits above, the disk cache "jackets" in the
/// caches directory (made when first needed) and the default memory cache.
[[nodiscard]] std::shared_ptr<images::ImageLoader> newImageLoader();

/// The loader of an image asked for before the application installed its own: the same fetcher,
/// memory only.
[[nodiscard]] std::shared_ptr<images::ImageLoader> defaultImageLoader();

} // namespace app
