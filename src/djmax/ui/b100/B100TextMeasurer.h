#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

namespace djmax::ui {

/// The B100 image's one font, measured in layout units: its paint devices have 72 dpi, so a point
/// is a unit and font sizes of any fraction keep their exact size. Shared by every band of one
/// export, which are drawn one after another; not for two threads at once.
class B100TextMeasurer {
public:
    /// Noto Sans CJK SC, the app's font, by default.
    explicit B100TextMeasurer(QString family = QStringLiteral("Noto Sans CJK SC"));

    /// The font at `size` units, regular (400) or bold (700), with `letterSpacingEm` of its size
    /// added after every character.
    [[nodiscard]] QFont font(double size, bool bold, double letterSpacingEm = 0) const;

    [[nodiscard]] QFontMetricsF metrics(const QFont& font) const;

    /// Gives `image` the 72 dpi of layout units, as every band image needs.
    static void useLayoutUnits(QImage& image);

private:
    QString family_;
    QImage reference_;
};

} // namespace djmax::ui
