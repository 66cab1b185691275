#pragma once

#include "djmax/ui/share/DjmaxCardData.h"

#include <QImage>

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace djmax {
class ResourceRoot;
struct DrawableResource;
} // namespace djmax

namespace djmax::ui {

/// The shipped pictures one player card draws, decoded.
struct DjmaxCardArt {
    /// The custom background when one was given, else the shipped key art.
    QImage keyArt;
    std::map<std::int32_t, QImage> modeBackgrounds;
    /// The badge of each distinct class text of the mode lines that names one.
    std::map<std::string, QImage> classBadges;
    /// The four NM stars, then the four SC stars.
    std::vector<QImage> stars;
    QImage perfectBadge;
    QImage maxComboBadge;
    QImage appIcon;
};

/// Decoded shipped pictures by drawable, kept between the renders of one visit to the card page so
/// each picture is read and decoded once. Any thread; the first picture stored for a drawable wins.
class CardArtCache {
public:
    /// The picture of `drawable`, decoded at full size (sides up to 8192) on the first request.
    /// Throws what reading or decoding throws; nothing enters the cache then.
    [[nodiscard]] QImage decode(const ResourceRoot& resources, const DrawableResource& drawable);
    /// Forgets every picture: the page was left.
    void clear();
    [[nodiscard]] std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, QImage> images_;
};

/// The art of a card whose mode lines are `modes`, through `cache`; `custom` replaces the key art and
/// never enters the cache. Fails as a whole when a picture cannot be read or decoded.
[[nodiscard]] DjmaxCardArt djmaxCardArt(const std::vector<DjmaxCardMode>& modes, CardArtCache& cache,
    const ResourceRoot& resources, const QImage& custom = QImage());

} // namespace djmax::ui
