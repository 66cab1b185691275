#pragma once

#include "djmax/data/steam/SteamProduct.h"

#include <cstddef>
#include <string>
#include <vector>

namespace djmax::ui {

/// The carousel shows at most this many packs.
inline constexpr std::size_t LATEST_PACK_LIMIT = 5;

/// The carousel's packs: the music packs with a release date, newest first, at most five. Its
/// length is the pager's page count.
[[nodiscard]] std::vector<SteamProduct> latestSteamPacks(const std::vector<SteamProduct>& products);

/// One pager dot, in dp: where it starts, how long it is and how far it is coloured from the line
/// colour (0) to the ink colour (1).
struct PagerDot {
    float x = 0;
    float width = 0;
    float t = 0;

    [[nodiscard]] bool operator==(const PagerDot&) const = default;
};

/// The width of the dots' drawing area for `count` dots.
[[nodiscard]] float pagerDotsWidth(int count);

/// The dots at pager `position` (current page plus its offset fraction), clamped to the pages:
/// the dot of the page in view is a 16 dp pill, the others 5 dp; between two pages the two share.
[[nodiscard]] std::vector<PagerDot> pagerDots(int count, double position);

/// The scale of a card `offset` pages from the centre: 1 in view, 0.92 a page or more away.
[[nodiscard]] float pagerCardScale(double offset);

/// The artwork's zoom inside a card `offset` pages away: 1 in view, 1.1 a page or more away.
[[nodiscard]] float pagerArtworkScale(double offset);

/// The artwork's horizontal shift in dp, which keeps growing with the distance (the card clips it).
[[nodiscard]] float pagerArtworkShift(double offset, float artworkWidth);

/// The page a carousel of `count` pages shows for the remembered page `page`: that page, or the last
/// one when the packs have become fewer; 0 without pages.
[[nodiscard]] int pagerShownPage(int page, int count);

/// "1 / 3" for the first of three pages.
[[nodiscard]] std::string pagerCounter(int page, int count);

} // namespace djmax::ui
