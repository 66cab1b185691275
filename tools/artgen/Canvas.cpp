/*
 * Provides the drawing surface, the file writer and the text and colour helpers for the artwork. A
 * Canvas starts its painter on construction and ends it in finish, so all painting belongs between
 * the two. ArtOutput places files under one root, creates the folders they need, throws when a
 * write fails and counts a file after it has been written.
 */
#include "Canvas.h"

#include <QFontMetricsF>
#include <QSaveFile>

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace artgen {

Canvas::Canvas(int width, int height)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage holds uninitialised pixels, so it must be cleared before the painter blends
    // onto it.
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QImage Canvas::finish()
{
    // The painter has to let go of the image before it is handed out; nothing may be drawn through
    // painter() afterwards.
    painter_.end();
    return image_;
}

ArtOutput::ArtOutput(std::filesystem::path root)
    : root_(std::move(root))
{
}

std::filesystem::path ArtOutput::prepare(const std::filesystem::path& relative) const
{
    // The path must be relative, since an absolute right-hand side would replace the root.
    const std::filesystem::path target = root_ / relative;
    std::filesystem::create_directories(target.parent_path());
    return target;
}

void ArtOutput::png(const std::filesystem::path& relative, const QImage& image)
{
    const std::filesystem::path target = prepare(relative);
    // Straight alpha and no gamma chunk keep the files identical across Qt builds.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(target.string()), "PNG", 0)) {
        throw std::runtime_error("cannot write " + target.string());
    }
    ++written_;
}

void ArtOutput::webp(const std::filesystem::path& relative, const QImage& image, float quality)
{
    const std::filesystem::path target = prepare(relative);
    // The encoder expects straight alpha in R, G, B, A byte order, while canvases are
    // premultiplied.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeRGBA(
        rgba.constBits(), rgba.width(), rgba.height(), static_cast<int>(rgba.bytesPerLine()), quality, &encoded);
    // The encoder reports failure as size zero.
    if (size == 0) {
        throw std::runtime_error("cannot encode " + target.string());
    }
    QSaveFile file(QString::fromStdString(target.string()));
    // QSaveFile writes to a temporary file, and commit puts it in place, so a failed write leaves
    // an earlier file as it was.
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(encoded), static_cast<qint64>(size)) == static_cast<qint64>(size)
        && file.commit();
    // Released before the check, so the throwing path frees the buffer too.
    WebPFree(encoded);
    if (!saved) {
        throw std::runtime_error("cannot write " + target.string());
    }
    ++written_;
}

void ArtOutput::text(const std::filesystem::path& relative, const QString& content)
{
    const std::filesystem::path target = prepare(relative);
    QSaveFile file(QString::fromStdString(target.string()));
    // Encoded first because write counts bytes, which differ from the character count outside
    // ASCII.
    const QByteArray bytes = content.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + target.string());
    }
    ++written_;
}

QFont textFont(int pixelSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font)
{
    // Shrinks this by-value copy one pixel at a time and stops at 6, even if the text is still too
    // wide. Height is not checked.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

QColor shade(const QColor& color, double amount)
{
    const QColor hsl = color.toHsl();
    const double lightness = hsl.lightnessF();
    // Moves by a share of the distance left to white or black: lightness 0.4 becomes 0.7 with
    // amount 0.5, and 0.2 with -0.5.
    const double moved = amount >= 0 ? lightness + (1.0 - lightness) * amount : lightness * (1.0 + amount);
    return QColor::fromHslF(
        std::max(0.0F, hsl.hslHueF()), hsl.hslSaturationF(), std::clamp(moved, 0.0, 1.0), color.alphaF());
}

} // namespace artgen
