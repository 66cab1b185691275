#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace djmax::ui {

class B100TextMeasurer;

/// Pictures scaled once to the pixel size they are drawn at, for every band of one export: Qt's
/// smooth scaling averages areas, where drawing with a scaled painter would only sample.
class B100ImageCache {
public:
    /// The part `source` of `image` scaled to `size`.
    [[nodiscard]] const QImage& scaled(const QImage& image, QRect source, QSize size);

private:
    struct Key {
        qint64 image;
        QRect source;
        QSize size;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashMulti(seed, key.image, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
                key.size.width(), key.size.height());
        }
    };
    QHash<Key, QImage> images_;
};

/// One band's drawing surface: the painter, shifted up by the band's first row and scaled to
/// layout units, and what every band of the export shares.
struct B100Canvas {
    QPainter& painter;
    const B100TextMeasurer& measurer;
    B100ImageCache& images;
    /// Pixels per layout unit.
    double scale;
    /// The band's first pixel row in the whole image.
    std::int32_t bandTop;
};

} // namespace djmax::ui
