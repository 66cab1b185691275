#include "support/qt/TextContrast.h"

#include "ui/motion/Color.h"
#include "ui/motion/Contrast.h"

#include <QHash>
#include <QQuickItem>

#include <algorithm>

namespace testing_support {

namespace {

QString hex(QRgb color)
{
    return QStringLiteral("#%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item != nullptr; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// The part of a text item that its glyphs take, in the item's own coordinates.
QRectF contentBox(const QQuickItem* item)
{
    const auto number = [item](const char* name, double fallback) {
        const QVariant value = item->property(name);
        return value.isValid() ? value.toDouble() : fallback;
    };
    const double left = number("leftPadding", 0);
    const double right = number("rightPadding", 0);
    const double top = number("topPadding", 0);
    const double bottom = number("bottomPadding", 0);
    const double innerWidth = std::max(0.0, item->width() - left - right);
    const double innerHeight = std::max(0.0, item->height() - top - bottom);
    const double width = std::min(innerWidth, number("contentWidth", innerWidth));
    const double height = std::min(innerHeight, number("contentHeight", innerHeight));
    const int horizontal = item->property("effectiveHorizontalAlignment").isValid()
        ? item->property("effectiveHorizontalAlignment").toInt()
        : item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    double x = left;
    if (horizontal & Qt::AlignRight) {
        x = left + innerWidth - width;
    } else if (horizontal & Qt::AlignHCenter) {
        x = left + (innerWidth - width) / 2;
    }
    double y = top;
    if (vertical & Qt::AlignBottom) {
        y = top + innerHeight - height;
    } else if (vertical & Qt::AlignVCenter) {
        y = top + (innerHeight - height) / 2;
    }
    return { x, y, width, height };
}

void collect(const QImage& frame, QQuickItem* item, const QRectF& viewport, const QQuickItem* skip,
    std::vector<TextContrast>& found)
{
    if (!item->isVisible() || item == skip) {
        return;
    }
    if (isTextItem(item) && !item->property("text").toString().isEmpty() && effectiveOpacity(item) >= 0.99) {
        const QRectF whole = item->mapRectToScene(contentBox(item));
        const QRectF scene = whole.intersected(viewport);
        const QRect box = scene.toAlignedRect().intersected(frame.rect());
        // A text cut by the edge of the view is read in the frame that shows most of it.
        if (box.width() >= 2 && box.height() >= 4 && scene.height() >= whole.height() * 0.75) {
            TextContrast contrast = measureTextContrast(frame, box);
            contrast.text = item->property("text").toString();
            contrast.objectName = item->objectName();
            found.push_back(contrast);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collect(frame, child, viewport, skip, found);
    }
}

} // namespace

QString TextContrast::describe() const
{
    const QString colours
        = QStringLiteral("%1 on %2, %3:1").arg(hex(ink), hex(surface), QString::number(ratio, 'f', 2));
    if (text.isEmpty()) {
        return colours;
    }
    return QStringLiteral("\u201c%1\u201d (%2) at %3,%4 %5x%6: ")
               .arg(text, objectName)
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height())
        + colours;
}

double contrastRatio(QRgb first, QRgb second)
{
    return motion::contrastRatio(motion::Color::rgb(first & 0xFFFFFFu), motion::Color::rgb(second & 0xFFFFFFu));
}

TextContrast measureTextContrast(const QImage& frame, const QRect& area)
{
    const QRect inside = area.intersected(frame.rect());
    TextContrast measured;
    measured.box = inside;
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

std::vector<TextContrast> measureTexts(
    const QImage& frame, QQuickItem* root, const QRectF& viewport, const QQuickItem* skip)
{
    std::vector<TextContrast> found;
    if (root != nullptr) {
        collect(frame, root, viewport, skip, found);
    }
    return found;
}

} // namespace testing_support
