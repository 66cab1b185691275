#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QtGui/qrgb.h>

#include <vector>

class QQuickItem;

namespace testing_support {

/// How readable the text drawn in one area of a rendered frame is. The surface is the colour most
/// of the area's pixels have; the ink is the pixel that stands out from it most, which for text
/// is the fully covered core of a glyph, so anti-aliased edges do not lower the measure. Give it
/// the bounds of one text item (or of a row of them over one surface).
struct TextContrast {
    /// The text measured and its item's name, when it was found by measureTexts.
    QString text;
    QString objectName;
    /// The measured area, clipped to the frame.
    QRect box;
    QRgb surface = 0;
    QRgb ink = 0;
    /// The WCAG contrast ratio of ink and surface, from 1 to 21.
    double ratio = 1;

    /// "#50627c on #f3f5fa, 5.68:1", after the text, its item's name and its box when it has a text.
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

/// Every text shown under `root` (Text, TextInput and TextEdit items with text, visible and fully
/// opaque: translucent ones are dimmed, disabled controls, which the contrast rule leaves out)
/// whose glyphs lie at least partly inside `viewport` (scene pixels), measured in `frame`, a
/// grab of the window at device pixel ratio 1. Each box is the text's laid-out content, cut to
/// the viewport; a text with less than three quarters of its height inside is left out.
/// Texts under `skip`, when given, are left out.
[[nodiscard]] std::vector<TextContrast> measureTexts(
    const QImage& frame, QQuickItem* root, const QRectF& viewport, const QQuickItem* skip = nullptr);

} // namespace testing_support
