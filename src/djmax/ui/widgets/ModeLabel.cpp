#include "djmax/ui/widgets/ModeLabel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace djmax::ui {

namespace {

QFont captionFont()
{
    QFont font;
    font.setPixelSize(static_cast<int>(ModeLabel::kSizeDp));
    font.setWeight(QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, ModeLabel::kLetterSpacingDp);
    return font;
}

// Three box passes over the alpha channel approximate a Gaussian blur of `radius` pixels.
void blurAlpha(QImage& image, int radius)
{
    if (radius <= 0) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            const auto at = [&](int i) -> QRgb& {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
            };
            for (int i = 0; i < inner; ++i) {
                line[static_cast<std::size_t>(i)] = qAlpha(at(i));
            }
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                sum += i >= 0 && i < inner ? line[static_cast<std::size_t>(i)] : 0;
            }
            for (int i = 0; i < inner; ++i) {
                const QRgb pixel = at(i);
                at(i) = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), sum / (2 * radius + 1));
                const int leaving = i - radius;
                const int entering = i + radius + 1;
                sum -= leaving >= 0 ? line[static_cast<std::size_t>(leaving)] : 0;
                sum += entering < inner ? line[static_cast<std::size_t>(entering)] : 0;
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

} // namespace

ModeLabel::ModeLabel(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ModeLabel::setText(const QString& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    Q_EMIT textChanged();
    const QFontMetricsF metrics(captionFont());
    setImplicitSize(std::ceil(metrics.horizontalAdvance(text_) + kOutlineDp), std::ceil(metrics.height() + kOutlineDp));
    update();
}

void ModeLabel::paint(QPainter* painter)
{
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const QPointF baseline(
        (width() - metrics.horizontalAdvance(text_)) / 2, (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath glyphs;
    glyphs.addText(baseline, font, text_);

    // The shadow: the white fill's silhouette in #55000000, 1.5 dp lower, blurred by 3 dp.
    QImage shadow(static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height())), QImage::Format_ARGB32);
    shadow.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        shadowPainter.translate(0, kShadowOffsetDp);
        shadowPainter.fillPath(glyphs, QColor(0, 0, 0));
    }
    blurAlpha(shadow, static_cast<int>(std::lround(kShadowBlurDp / 2)));
    painter->setOpacity(0x55 / 255.0);
    painter->drawImage(0, 0, shadow);
    painter->setOpacity(1);

    painter->setRenderHint(QPainter::Antialiasing);
    QPen outline(QColor(0x16, 0x20, 0x2F), kOutlineDp);
    outline.setJoinStyle(Qt::RoundJoin);
    painter->strokePath(glyphs, outline);
    painter->fillPath(glyphs, Qt::white);
}

} // namespace djmax::ui
