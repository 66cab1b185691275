#pragma once

#include "osu/ui/card/CardMotion.h"
#include "osu/ui/card/CardMotionObject.h"

#include <QColor>

namespace osu::ui::card {

/// The hero capsule's number in QML: it counts up from 0 to `value` once per motion key
/// ("<key>:star"), and on from the number shown when the value changes under the same key. Its
/// text (two decimals) and its colours follow the number shown, so a count sweeps through the star
/// colours; `sixK` puts them on the 6K level scale.
// The base is named in full: Qt's type registrar finds it (for qmllint) only so.
class StarCount : public osu::ui::card::CardMotionObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool sixK READ sixK WRITE setSixK NOTIFY targetChanged FINAL)
    Q_PROPERTY(qreal shown READ shown NOTIFY valueChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged FINAL)
    Q_PROPERTY(QColor fill READ fill NOTIFY valueChanged FINAL)
    Q_PROPERTY(QColor ink READ ink NOTIFY valueChanged FINAL)

public:
    explicit StarCount(QObject* parent = nullptr);

    [[nodiscard]] qreal value() const { return value_; }
    void setValue(qreal value);
    [[nodiscard]] bool sixK() const { return sixK_; }
    void setSixK(bool sixK);
    /// The value itself under reduced motion, else the counting number.
    [[nodiscard]] qreal shown() const;
    [[nodiscard]] QString text() const;
    [[nodiscard]] QColor fill() const;
    [[nodiscard]] QColor ink() const;

Q_SIGNALS:
    void targetChanged();

private:
    void create() override;
    void run(double nowMs) override;
    bool step(double nowMs) override { return motion_.update(nowMs); }
    [[nodiscard]] double stars() const;

    qreal value_ = 0;
    bool sixK_ = false;
    CountMotion motion_;
};

} // namespace osu::ui::card
