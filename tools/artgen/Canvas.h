#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <filesystem>

namespace artgen {

/// A transparent RGBA picture with an antialiased painter on it.
class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] QPainter& painter() { return painter_; }
    [[nodiscard]] int width() const { return image_.width(); }
    [[nodiscard]] int height() const { return image_.height(); }

    /// Ends painting and hands out the finished picture.
    [[nodiscard]] QImage finish();

private:
    QImage image_;
    QPainter painter_;
};

/// Where the pictures go, and how many were written.
class ArtOutput {
public:
    explicit ArtOutput(std::filesystem::path root);

    void png(const std::filesystem::path& relative, const QImage& image);
    void webp(const std::filesystem::path& relative, const QImage& image, float quality);
    void text(const std::filesystem::path& relative, const QString& content);

    [[nodiscard]] int written() const { return written_; }

private:
    [[nodiscard]] std::filesystem::path prepare(const std::filesystem::path& relative) const;

    std::filesystem::path root_;
    int written_ = 0;
};

/// The app's text face at a pixel size; every label in the artwork uses it.
[[nodiscard]] QFont textFont(int pixelSize, bool bold = true, bool italic = false);

/// Draws `text` centred in `box`, shrinking the font until it fits the box's width.
void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font);

/// `color` with its lightness moved by `amount` (-1 darker … +1 lighter).
[[nodiscard]] QColor shade(const QColor& color, double amount);

} // namespace artgen
