#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <vector>

class QQuickItem;

namespace testing_support {

/// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
[[nodiscard]] double contrastRatio(QRgb first, QRgb second);

/// How one text reads in a rendered frame: the surface is the commonest colour of the text's
/// box, the ink the pixel of the box that stands out most from it.
struct TextContrast {
    QString text;
    QString objectName;
    QRect box;
    QRgb surface = 0;
    QRgb ink = 0;
    double ratio = 1;
};

/// Measures the pixels of `box` (clipped to the frame) of `frame`.
[[nodiscard]] TextContrast measureContrast(const QImage& frame, const QRect& box);

/// Every text shown under `root` (Text, TextInput and TextEdit items with text, visible and fully
/// opaque: translucent ones are dimmed, disabled controls, which the contrast rule leaves out)
/// whose glyphs lie at least partly inside `viewport` (scene pixels), measured in `frame`, a
/// grab of the window at device pixel ratio 1. Each box is the text's laid-out content, cut to
/// the viewport; a text with less than three quarters of its height inside is left out.
/// Texts under `skip`, when given, are left out.
[[nodiscard]] std::vector<TextContrast> measureTexts(
    const QImage& frame, QQuickItem* root, const QRectF& viewport, const QQuickItem* skip = nullptr);

/// "“text” (name) at x,y wxh: #ink on #surface = ratio" for failure messages.
[[nodiscard]] std::string describe(const TextContrast& contrast);

} // namespace testing_support
