#include "support/qt/SheetContrast.h"

#include <QColor>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

namespace testing_support {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb color)
{
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) + 0.0722 * channel(qBlue(color));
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
            TextContrast contrast = measureContrast(frame, box);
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

double contrastRatio(QRgb first, QRgb second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TextContrast measureContrast(const QImage& frame, const QRect& box)
{
    TextContrast contrast;
    contrast.box = box.intersected(frame.rect());
    std::unordered_map<QRgb, int> counts;
    for (int y = contrast.box.top(); y <= contrast.box.bottom(); ++y) {
        for (int x = contrast.box.left(); x <= contrast.box.right(); ++x) {
            ++counts[frame.pixel(x, y) | 0xFF000000u];
        }
    }
    if (counts.empty()) {
        return contrast;
    }
    contrast.surface = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
    contrast.ink = contrast.surface;
    for (const auto& [color, count] : counts) {
        const double ratio = contrastRatio(color, contrast.surface);
        if (ratio > contrast.ratio) {
            contrast.ratio = ratio;
            contrast.ink = color;
        }
    }
    return contrast;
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

std::string describe(const TextContrast& contrast)
{
    std::ostringstream out;
    out << '"' << contrast.text.toStdString() << "\" (" << contrast.objectName.toStdString() << ") at "
        << contrast.box.x() << ',' << contrast.box.y() << ' ' << contrast.box.width() << 'x' << contrast.box.height()
        << ": " << QColor(contrast.ink).name().toStdString() << " on " << QColor(contrast.surface).name().toStdString()
        << " = " << contrast.ratio;
    return out.str();
}

} // namespace testing_support
