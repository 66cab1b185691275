#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/design/MotionPlan.h"
#include "ui/motion/SeekableTransitionState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// A transition between keyed pages that a back gesture can hold part-way: seekTo() while the
/// finger moves, animateTo() to finish or return, snapTo() to land at once. `fraction` 0
/// shows `currentState`, 1 `targetState`. Writing `currentState` snaps to it.
class SeekableTransition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState WRITE snapTo NOTIFY statesChanged FINAL)
    Q_PROPERTY(QString targetState READ targetState NOTIFY statesChanged FINAL)
    Q_PROPERTY(qreal fraction READ fraction NOTIFY fractionChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)

public:
    explicit SeekableTransition(QObject* parent = nullptr);

    [[nodiscard]] QString currentState() const;
    [[nodiscard]] QString targetState() const;
    [[nodiscard]] qreal fraction() const { return state_.fraction(); }
    [[nodiscard]] bool running() const { return state_.isRunning(); }
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);

    Q_INVOKABLE void snapTo(const QString& state);
    Q_INVOKABLE void seekTo(qreal fraction, const QString& target);
    /// Under `reduced` it lands at once.
    Q_INVOKABLE void animateTo(const QString& state, const design::MotionPlan& animation);

Q_SIGNALS:
    void statesChanged();
    void fractionChanged();
    void runningChanged();
    void reducedChanged();

private:
    struct Snapshot {
        std::string current;
        std::string target;
        double fraction;
        bool running;
    };

    [[nodiscard]] Snapshot snapshot() const;
    void publish(const Snapshot& before);
    void onFrame(int timeMs);

    motion::SeekableTransitionState state_ { std::string() };
    bool reduced_ = false;
    FrameDriver driver_;
};

} // namespace design
