#pragma once

#include <QImage>
#include <QSize>

#include <optional>
#include <string>

namespace ui {
class B100Platform;
}

namespace cards {

class CardTextMeasurer;

/// What a card's drawing block gets: the pixel size to draw, the page's text measurer and the
/// export platform for pictures.
class ProfileCardContext {
public:
    ProfileCardContext(QSize size, const CardTextMeasurer& measurer, ::ui::B100Platform& platform);

    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] const CardTextMeasurer& measurer() const { return measurer_; }

    /// The picture at `url` sized for `px` pixels, null for no address, a failed load, or one that
    /// takes longer than 10 s. Worker thread; ends with the task's cancellation.
    [[nodiscard]] QImage image(const std::optional<std::string>& url, int px) const;

private:
    QSize size_;
    const CardTextMeasurer& measurer_;
    ::ui::B100Platform& platform_;
};

} // namespace cards
