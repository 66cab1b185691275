/*
 * Gathers the decoded pictures one card needs, going through a cache that renders can share.
 * djmaxCardArt() asks the cache for each shipped picture, and the cache reads and decodes on a
 * miss. A mutex guards the map but is not held during decoding, so renders can overlap. An
 * exception from one picture ends djmaxCardArt() without a result, while the pictures decoded
 * before it stay cached.
 */
#include "djmax/ui/share/DjmaxCardArt.h"

#include "core/BitmapDecoder.h"
#include "core/async/CurrentJob.h"
#include "djmax/data/ClassBadges.h"
#include "djmax/data/Drawables.h"
#include "djmax/data/ResourceRoot.h"
#include "ui/cards/CardBitmap.h"

#include <algorithm>

namespace djmax::ui {

namespace {

constexpr std::int32_t kArtSideLimit = 8192;

} // namespace

QImage CardArtCache::decode(const ResourceRoot& resources, const DrawableResource& drawable)
{
    const std::string id = drawable.id();
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = images_.find(id); found != images_.end()) {
            return found->second;
        }
    }
    // Decoding runs unlocked so that a slow picture does not block other threads. Two of them may
    // therefore decode the same id at once; try_emplace below then hands the stored picture to
    // both.
    QImage image
        = cards::bitmapImage(core::decodeBitmap(resources.read(drawable.path()), kArtSideLimit, kArtSideLimit));
    // A render cancelled meanwhile leaves its picture out: the page may have been left already.
    core::ensureActive();
    const std::lock_guard lock(mutex_);
    return images_.try_emplace(id, std::move(image)).first->second;
}

void CardArtCache::clear()
{
    const std::lock_guard lock(mutex_);
    images_.clear();
}

std::size_t CardArtCache::size() const
{
    const std::lock_guard lock(mutex_);
    return images_.size();
}

DjmaxCardArt djmaxCardArt(
    const std::vector<DjmaxCardMode>& modes, CardArtCache& cache, const ResourceRoot& resources, const QImage& custom)
{
    DjmaxCardArt art;
    // With a custom picture the shipped key art is not even read.
    art.keyArt = custom.isNull() ? cache.decode(resources, drawables::card_djmax_keyart) : custom;
    art.modeBackgrounds.emplace(4, cache.decode(resources, drawables::mode_bg_4b));
    art.modeBackgrounds.emplace(5, cache.decode(resources, drawables::mode_bg_5b));
    art.modeBackgrounds.emplace(6, cache.decode(resources, drawables::mode_bg_6b));
    art.modeBackgrounds.emplace(8, cache.decode(resources, drawables::mode_bg_8b));
    for (const DjmaxCardMode& line : modes) {
        // Modes with the same class text share one entry.
        if (art.classBadges.contains(line.klass)) {
            continue;
        }
        if (const std::optional<DrawableResource> badge = classBadge(line.klass)) {
            art.classBadges.emplace(line.klass, cache.decode(resources, *badge));
        }
    }
    // The order matters: the scene adds 4 to the star index for SC and expects exactly eight
    // pictures.
    for (const std::string_view code : { std::string_view("NM"), std::string_view("SC") }) {
        for (const DrawableResource& star : starIcons(code)) {
            art.stars.push_back(cache.decode(resources, star));
        }
    }
    art.perfectBadge = cache.decode(resources, drawables::detail_achievement_pp);
    art.maxComboBadge = cache.decode(resources, drawables::detail_achievement_mc);
    art.appIcon = cache.decode(resources, drawables::export_app_icon);
    return art;
}

} // namespace djmax::ui
