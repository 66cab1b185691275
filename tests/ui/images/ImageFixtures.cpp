/*
 * Makes small PNGs of known colours and a factory for loaders that fetch from the loopback
 * servers, for use by the image tests.
 */
#include "ui/images/ImageFixtures.h"

#include "support/LoopbackClient.h"
#include "ui/images/ImageLoader.h"

#include <QBuffer>
#include <QPainter>

namespace images::testing {

namespace {

QByteArray encode(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray pngOf(QSize size, QColor fill)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return encode(image);
}

QByteArray pngWithLeftColumn(int side, QColor left, QColor rest)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(rest);
    // Painted after the fill, which would otherwise cover it. One distinct column lets a test see
    // whether the left edge was kept.
    for (int y = 0; y < side; ++y) {
        image.setPixelColor(0, y, left);
    }
    return encode(image);
}

ImageLoaders::Factory loopbackLoaderFactory()
{
    return [] {
        // Each call builds a fresh loader, and everything except the client keeps its default.
        ImageLoaderConfig config;
        config.makeClient = [] { return testing_support::loopbackClient(); };
        return std::make_shared<ImageLoader>(std::move(config));
    };
}

} // namespace images::testing
