#pragma once

#include "ui/design/FrameDriver.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace design {

/// A phase that runs from 0 to 1 once every `cycleMs` and wraps, one step per frame, while
/// `running`; stopping keeps it where it is and running again continues from there.
class FlowPhase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(int cycleMs READ cycleMs WRITE setCycleMs NOTIFY cycleMsChanged FINAL)
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged FINAL)

public:
    explicit FlowPhase(QObject* parent = nullptr);

    [[nodiscard]] bool running() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] int cycleMs() const { return cycleMs_; }
    /// Must be above 0; anything else is refused with a warning.
    void setCycleMs(int cycleMs);
    [[nodiscard]] qreal phase() const { return phase_; }

Q_SIGNALS:
    void runningChanged();
    void cycleMsChanged();
    void phaseChanged();

private:
    void restart();
    void onFrame(int timeMs);

    bool running_ = false;
    int cycleMs_ = 1000;
    qreal phase_ = 0;
    std::optional<int> lastFrameMs_;
    FrameDriver driver_;
};

} // namespace design
