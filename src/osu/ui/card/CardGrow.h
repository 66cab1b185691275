#pragma once

#include "osu/ui/card/CardMotion.h"
#include "osu/ui/card/CardMotionObject.h"

namespace osu::ui::card {

/// A bar's or a dot's grow value in QML: from 0 to `target` once per motion key, after `delay` ms,
/// over `duration` ms; a later target glides there without the delay.
// The base is named in full: Qt's type registrar finds it (for qmllint) only so.
class CardGrow : public osu::ui::card::CardMotionObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged FINAL)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)

public:
    explicit CardGrow(QObject* parent = nullptr);

    [[nodiscard]] qreal target() const { return target_; }
    void setTarget(qreal target);
    [[nodiscard]] int delay() const { return delay_; }
    void setDelay(int delay);
    [[nodiscard]] int duration() const { return duration_; }
    void setDuration(int duration);
    [[nodiscard]] qreal value() const { return motion_.value(); }

Q_SIGNALS:
    void targetChanged();
    void delayChanged();
    void durationChanged();

private:
    void create() override;
    void run(double nowMs) override;
    bool step(double nowMs) override { return motion_.update(nowMs); }

    qreal target_ = 0;
    int delay_ = 0;
    int duration_ = GROW_MS;
    GrowMotion motion_;
};

} // namespace osu::ui::card
