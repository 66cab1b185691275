#pragma once

#include <QImage>
#include <QString>

namespace share_test {

/// How far two images of one size are apart: the share of pixels with a channel more than
/// `tolerance` off, and the mean channel difference.
struct ImageDistance {
    double offShare = 1;
    double meanDifference = 255;
};

[[nodiscard]] ImageDistance imageDistance(const QImage& a, const QImage& b, int tolerance);

/// Compares `image` with the golden PNG `name` of the share tests; with SCORVANE_UPDATE_GOLDEN set,
/// writes it instead. Empty when they match, else what differs.
[[nodiscard]] QString matchGolden(const QImage& image, const QString& name);

} // namespace share_test
