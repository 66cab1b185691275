#pragma once

#include "osu/ui/card/CardMotion.h"
#include "osu/ui/card/CardMotionObject.h"

namespace osu::ui::card {

/// The graph panel's two motions under its one motion key ("<key>:graph"): the entrance after
/// 230 ms, and the curve's reveal over 900 ms. The entrance's effect runs first and marks the key,
/// so the reveal finds it played and starts at once: its own delay never applies.
// The base is named in full: Qt's type registrar finds it (for qmllint) only so.
class GraphMotion : public osu::ui::card::CardMotionObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal reveal READ reveal NOTIFY valueChanged FINAL)

public:
    static constexpr int ENTRANCE_DELAY_MS = 230;
    static constexpr int REVEAL_DELAY_MS = 320;
    static constexpr int REVEAL_MS = 900;

    explicit GraphMotion(QObject* parent = nullptr);

    [[nodiscard]] qreal progress() const { return entrance_.value(); }
    [[nodiscard]] qreal reveal() const { return reveal_.value(); }

private:
    void create() override;
    void run(double nowMs) override;
    bool step(double nowMs) override;

    EntranceMotion entrance_;
    GrowMotion reveal_;
};

} // namespace osu::ui::card
