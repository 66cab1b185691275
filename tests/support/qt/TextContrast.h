#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QtGui/qrgb.h>

namespace testing_support {

/// How readable the text drawn in one area of a rendered frame is. The surface is the colour most
/// of the area's pixels have; the ink is the pixel that stands out from it most, which for text
/// is the fully covered core of a glyph, so anti-aliased edges do not lower the measure. Give it
/// the bounds of one text item (or of a row of them over one surface).
struct TextContrast {
    QRgb surface = 0;
    QRgb ink = 0;
    /// The WCAG contrast ratio of ink and surface, from 1 to 21.
    double ratio = 1;

    /// "#50627c on #f3f5fa, 5.68:1".
    [[nodiscard]] QString describe() const;
};

/// The WCAG contrast ratio of two opaque colours (alpha is ignored).
[[nodiscard]] double contrastRatio(QRgb first, QRgb second);

/// Measures the text in `area` of `frame`, clipped to the frame; an area with no pixel in the
/// frame measures 1:1.
[[nodiscard]] TextContrast measureTextContrast(const QImage& frame, const QRect& area);

/// Passes when the text in `area` of `frame` reaches `minimum`, by default the 4.5:1 that WCAG asks
/// of ordinary text; the failure names both colours and the ratio.
[[nodiscard]] ::testing::AssertionResult textReadable(const QImage& frame, const QRect& area, double minimum = 4.5);

} // namespace testing_support
