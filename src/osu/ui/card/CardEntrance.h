#pragma once

#include "osu/ui/card/CardMotion.h"
#include "osu/ui/card/CardMotionObject.h"

namespace osu::ui::card {

/// A card section's entrance in QML: `progress` rises from 0 to 1 once per motion key, after
/// `delay` ms (the section's opacity and its 16 dp rise follow it).
// The base is named in full: Qt's type registrar finds it (for qmllint) only so.
class CardEntrance : public osu::ui::card::CardMotionObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged FINAL)
    Q_PROPERTY(qreal progress READ progress NOTIFY valueChanged FINAL)

public:
    explicit CardEntrance(QObject* parent = nullptr);

    [[nodiscard]] int delay() const { return delay_; }
    void setDelay(int delay);
    [[nodiscard]] qreal progress() const { return motion_.value(); }

Q_SIGNALS:
    void delayChanged();

private:
    void create() override;
    void run(double nowMs) override;
    bool step(double nowMs) override { return motion_.update(nowMs); }

    int delay_ = 0;
    EntranceMotion motion_;
};

} // namespace osu::ui::card
