#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/AnimatedFloat.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace design {

/// The aurora of a refresh: while `active` it fades in over 300 ms (out over 700 ms when it
/// ends) and its hue drifts round the wheel once every 7 s, continuing where it last
/// stopped. Under `reduced` the hue stays blue but the fades remain; while the app is not
/// `started` (hidden) it vanishes at once. It paints a wash and three glows hanging from
/// its top edge.
class AuroraPaint : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(bool started READ started WRITE setStarted NOTIFY startedChanged FINAL)
    Q_PROPERTY(qreal intensity READ intensity NOTIFY intensityChanged FINAL)
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool drifting READ drifting NOTIFY driftingChanged FINAL)

public:
    explicit AuroraPaint(QQuickItem* parent = nullptr);

    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] bool started() const { return started_; }
    void setStarted(bool started);
    /// 0 invisible to 1 full strength.
    [[nodiscard]] qreal intensity() const { return intensity_.value(); }
    /// The place in the hue cycle, in [0, 1).
    [[nodiscard]] qreal phase() const { return phase_; }
    /// Whether the hue is drifting now.
    [[nodiscard]] bool drifting() const { return drifting_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void activeChanged();
    void darkChanged();
    void reducedChanged();
    void startedChanged();
    void intensityChanged();
    void phaseChanged();
    void driftingChanged();

private:
    void restart();
    void setDrifting(bool drifting);
    void onFrame(int timeMs);

    bool active_ = false;
    bool dark_ = true;
    bool reduced_ = false;
    bool started_ = true;
    bool drifting_ = false;
    bool fading_ = false;
    qreal phase_ = 0;
    std::optional<int> lastDriftMs_;
    motion::AnimatedFloat intensity_ { 0.0 };
    FrameDriver driver_;
};

} // namespace design
