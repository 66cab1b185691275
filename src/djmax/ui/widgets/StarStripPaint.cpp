/*
 * Draws a row of stars from four pictures picked by the difficulty code. Setting the code fills
 * the pictures, setting the level only stores a number, and paint() joins the two, asking
 * StarStripLayout for each star's picture and place. Both setters signal a description change,
 * since that text is built from code and level.
 */
#include "djmax/ui/widgets/StarStripPaint.h"

#include "djmax/data/ClassBadges.h"
#include "djmax/ui/widgets/AssetPaths.h"
#include "djmax/ui/widgets/StarStripLayout.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace djmax::ui {

namespace {

// Decoded once per process; only the UI thread loads them.
QImage starImage(std::string_view name)
{
    static QHash<QString, QImage> cache;
    const QString path = AssetPaths::drawable(name);
    auto found = cache.find(path);
    if (found == cache.end()) {
        found = cache.insert(path, QImage(path));
    }
    return found.value();
}

} // namespace

StarStripPaint::StarStripPaint(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setImplicitHeight(StarStripLayout::kHeightDp);
    // An empty code equals the initial code_, so setCode() gets past its early return only because
    // no picture is loaded yet. This fills the pictures before the first paint without emitting a
    // signal.
    setCode(QString());
}

void StarStripPaint::setCode(const QString& code)
{
    if (code == code_ && !images_[0].isNull()) {
        return;
    }
    const bool changed = code != code_;
    code_ = code;
    const auto& names = starIcons(code.toStdString());
    for (std::size_t i = 0; i < names.size(); ++i) {
        images_[i] = starImage(names[i].name);
    }
    if (changed) {
        Q_EMIT codeChanged();
        Q_EMIT descriptionChanged();
    }
    update();
}

void StarStripPaint::setLevel(int level)
{
    if (level == level_) {
        return;
    }
    level_ = level;
    Q_EMIT levelChanged();
    Q_EMIT descriptionChanged();
    update();
}

QString StarStripPaint::description() const
{
    return QString::fromStdString(StarStripLayout::description(code_.toStdString(), level_));
}

void StarStripPaint::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const double pitch = StarStripLayout::pitchDp(width());
    const QSizeF star(std::round(StarStripLayout::kStarWidthDp), std::round(StarStripLayout::kStarHeightDp));
    for (int i = 0; i < StarStripLayout::kStars; ++i) {
        // With level 7, positions 0 to 4 use picture 1, positions 5 and 6 picture 2, and the rest
        // picture 0.
        const QImage& image = images_.at(static_cast<std::size_t>(StarStripLayout::imageIndex(i, level_)));
        painter->drawImage(QRectF(QPointF(StarStripLayout::leftPx(pitch, i), 0), star), image);
    }
}

} // namespace djmax::ui
