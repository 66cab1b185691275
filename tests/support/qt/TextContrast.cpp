#include "support/qt/TextContrast.h"

#include "ui/motion/Color.h"
#include "ui/motion/Contrast.h"

#include <QHash>

namespace testing_support {

namespace {

QString hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

} // namespace

QString TextContrast::describe() const
{
    return QStringLiteral("%1 on %2, %3:1").arg(hex(ink), hex(surface), QString::number(ratio, 'f', 2));
}

double contrastRatio(QRgb first, QRgb second)
{
    return motion::contrastRatio(motion::Color::rgb(first & 0xFFFFFFu), motion::Color::rgb(second & 0xFFFFFFu));
}

TextContrast measureTextContrast(const QImage& frame, const QRect& area)
{
    const QRect inside = area.intersected(frame.rect());
    TextContrast measured;
    if (inside.isEmpty()) {
        return measured;
    }
    const QImage pixels = frame.copy(inside).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            ++counts[row[x] | 0xFF000000u];
        }
    }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measured.surface = it.key();
        }
    }
    measured.ink = measured.surface;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(it.key(), measured.surface);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.ink = it.key();
        }
    }
    return measured;
}

::testing::AssertionResult textReadable(const QImage& frame, const QRect& area, double minimum)
{
    const TextContrast measured = measureTextContrast(frame, area);
    if (measured.ratio >= minimum) {
        return ::testing::AssertionSuccess() << measured.describe().toStdString();
    }
    return ::testing::AssertionFailure() << measured.describe().toStdString() << " in (" << area.x() << ", " << area.y()
                                         << ", " << area.width() << " × " << area.height() << "), below " << minimum
                                         << ":1";
}

} // namespace testing_support
