#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Whether a list has scrolled far enough to offer its back-to-top button: beyond one viewport
/// to turn it on, beyond 0.9 of one to keep it on, so it does not flicker at the threshold; never
/// at the very top or before the viewport has a size.
[[nodiscard]] bool backToTopWanted(double offset, double viewport, bool shown);

/// Follows a list's scroll offset and viewport and says when its back-to-top button is wanted.
/// Turning on waits 90 ms (a fling passing the threshold and coming back shows nothing); turning
/// off is at once.
class BackToTopWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// How far the list has scrolled from its top, in pixels.
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY inputsChanged FINAL)
    /// The list's height (its viewport along the scroll direction).
    Q_PROPERTY(qreal viewport READ viewport WRITE setViewport NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool wanted READ wanted NOTIFY wantedChanged FINAL)

public:
    static constexpr int SHOW_DELAY_MS = 90;

    explicit BackToTopWatch(QObject* parent = nullptr);

    [[nodiscard]] qreal offset() const { return offset_; }
    void setOffset(qreal offset);
    [[nodiscard]] qreal viewport() const { return viewport_; }
    void setViewport(qreal viewport);
    [[nodiscard]] bool wanted() const { return wanted_; }

Q_SIGNALS:
    void inputsChanged();
    void wantedChanged();

private:
    void follow();
    void setWanted(bool wanted);

    qreal offset_ = 0;
    qreal viewport_ = 0;
    bool wanted_ = false;
    QTimer delay_;
};

} // namespace design
