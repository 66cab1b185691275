/*
 * Measures the contrast of the texts on an open sheet by rendering frames and scrolling its
 * content through them. The fixed texts are measured once with the scrolling area left out, then
 * the content is measured at each scroll position, and below lists the texts under a given ratio.
 */
#include "ui/design/harness/SheetReading.h"

#include <QQuickItem>

#include <algorithm>

namespace design::testing {

std::string SheetReading::below(double ratio) const
{
    std::string found;
    for (const auto& text : texts) {
        // A text exactly at the ratio passes.
        if (text.ratio < ratio) {
            found += text.describe().toStdString() + "\n";
        }
    }
    return found;
}

SheetReading readSheet(OffscreenScene& scene, QObject* sheet)
{
    SheetReading reading;
    auto* surface = sheet == nullptr ? nullptr : sheet->property("surface").value<QQuickItem*>();
    auto* flickable = sheet == nullptr ? nullptr : sheet->property("flickable").value<QQuickItem*>();
    // Without a surface or a flickable the reading stays empty.
    if (surface == nullptr || flickable == nullptr) {
        return reading;
    }
    (void)scene.render();
    reading.surface = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
    const QRectF viewport
        = flickable->mapRectToScene(QRectF(0, 0, flickable->width(), flickable->height())).intersected(reading.surface);
    // What stays in place around the scrolling content (a dialog's title and buttons).
    {
        const QImage frame = scene.render();
        reading.texts = testing_support::measureTexts(frame, surface, reading.surface, flickable);
    }
    const qreal start = flickable->property("contentY").toReal();
    const qreal top = flickable->property("originY").toReal();
    // Steps of 80% let neighbouring frames overlap. With height 100 and content 250 from 0, the
    // positions are 0, 80 and 150, as 160 is clamped to the end.
    for (qreal y = top;; y += std::max<qreal>(flickable->height() * 0.8, 1)) {
        // Read again on each pass, since the content height can change while scrolling.
        const qreal end = top + flickable->property("contentHeight").toReal() - flickable->height();
        // Content shorter than the viewport puts the end above the top, so the position is held at
        // the top and one frame is enough.
        flickable->setProperty("contentY", std::min(y, std::max(end, top)));
        const QImage frame = scene.render();
        const auto texts = testing_support::measureTexts(frame, flickable, viewport);
        reading.texts.insert(reading.texts.end(), texts.begin(), texts.end());
        if (y >= end) {
            break;
        }
    }
    flickable->setProperty("contentY", start);
    (void)scene.render();
    return reading;
}

} // namespace design::testing
