#pragma once

#include <QAbstractAnimation>

#include <functional>

namespace design {

/// Calls back once per animation frame with the milliseconds since it started, in step with
/// Qt Quick's own animations and with whatever animation driver is installed (tests install
/// one that advances by hand).
class FrameDriver final : public QAbstractAnimation {
public:
    FrameDriver(QObject* parent, std::function<void(int)> onFrame);

    [[nodiscard]] int duration() const override { return -1; }
    /// Starts from 0 unless it runs already; returns the current time either way.
    int ensureRunning();

protected:
    void updateCurrentTime(int currentTime) override;

private:
    std::function<void(int)> onFrame_;
    bool starting_ = false;
};

} // namespace design
