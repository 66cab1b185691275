#pragma once

#include "ui/motion/BackTransition.h"

#include <QPointer>

namespace design {

class SeekableTransition;

/// A QML SeekableTransition as the room back motion drives it. Its own animation clock runs
/// the returns, so the time handed in is not needed. A transition that is gone reads as at rest.
class SeekableTransitionAdapter final : public motion::BackTransition {
public:
    explicit SeekableTransitionAdapter(SeekableTransition* transition);

    void setTransition(SeekableTransition* transition) { transition_ = transition; }

    [[nodiscard]] double fraction() const override;
    void snapTo(const std::string& key) override;
    void seekTo(double fraction, const std::string& target) override;
    void animateTo(const std::string& key, const motion::TweenPlan& tween, double nowMs) override;
    [[nodiscard]] bool isRunning() const override;

private:
    QPointer<SeekableTransition> transition_;
};

} // namespace design
