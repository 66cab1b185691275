#pragma once

#include "ui/design/FrameDriver.h"
#include "ui/motion/AnimatedFloat.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace design {

class CountUpKeys;

/// A figure that counts up from 0 to `target` over 900 ms the first time its `key` is shown
/// in this run of the app, and shows its target at once afterwards (and always under
/// `reduced`). Which keys were shown is kept in the process-wide set named `keys`. At rest
/// `value` is exactly `target`.
class CountUp : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged FINAL)
    Q_PROPERTY(double target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString keys READ keys WRITE setKeys NOTIFY keysChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged FINAL)
    Q_PROPERTY(double value READ value NOTIFY valueChanged FINAL)
    /// How many decimals `text` shows.
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged FINAL)
    /// `value` with `decimals` decimals, "." whatever the locale, half up on the shortest decimal text.
    Q_PROPERTY(QString text READ text NOTIFY valueChanged FINAL)

public:
    explicit CountUp(QObject* parent = nullptr);

    [[nodiscard]] QVariant key() const { return key_; }
    void setKey(const QVariant& key);
    [[nodiscard]] double target() const { return target_; }
    void setTarget(double target);
    [[nodiscard]] QString keys() const { return keys_; }
    void setKeys(const QString& keys);
    [[nodiscard]] bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    [[nodiscard]] double value() const;
    [[nodiscard]] int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    [[nodiscard]] QString text() const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void keyChanged();
    void targetChanged();
    void keysChanged();
    void reducedChanged();
    void valueChanged();
    void decimalsChanged();

private:
    void remember();
    void run();
    void onFrame(int timeMs);

    QVariant key_;
    double target_ = 0;
    QString keys_ = QStringLiteral("power");
    bool reduced_ = false;
    int decimals_ = 0;
    bool building_ = false;
    // Whether the key had been shown when this figure first met it; kept per key.
    bool known_ = false;
    motion::AnimatedFloat animated_ { 0.0 };
    FrameDriver driver_;
};

} // namespace design
