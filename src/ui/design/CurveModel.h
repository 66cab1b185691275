#pragma once

#include "ui/motion/CurvePoint.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace design {

/// The texts and the selection of the record history curve. `points` lists one point per
/// successful query, oldest first, each a point whose x is the query's epoch milliseconds and
/// whose y is the figure; a different list selects its newest point again.
class CurveModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged FINAL)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY pointsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(QString label READ label NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY pointsChanged FINAL)
    Q_PROPERTY(QString firstDate READ firstDate NOTIFY pointsChanged FINAL)
    Q_PROPERTY(QString lastDate READ lastDate NOTIFY pointsChanged FINAL)

public:
    explicit CurveModel(QObject* parent = nullptr);

    [[nodiscard]] QVariantList points() const { return points_; }
    void setPoints(const QVariantList& points);
    [[nodiscard]] QString unit() const { return unit_; }
    void setUnit(const QString& unit);
    [[nodiscard]] int count() const { return static_cast<int>(values_.size()); }
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString firstDate() const;
    /// Empty with fewer than two points.
    [[nodiscard]] QString lastDate() const;
    [[nodiscard]] const std::vector<motion::CurvePoint>& values() const { return values_; }

    /// Selects the point a slider value lands on (truncated, within the points).
    Q_INVOKABLE void select(double sliderValue);

    /// The points of a QML list of points (x: epoch milliseconds, y: the figure).
    [[nodiscard]] static std::vector<motion::CurvePoint> fromList(const QVariantList& points);

Q_SIGNALS:
    void pointsChanged();
    void selectedIndexChanged();

private:
    void setSelectedIndex(int index);

    QVariantList points_;
    QString unit_;
    std::vector<motion::CurvePoint> values_;
    int selectedIndex_ = -1;
};

} // namespace design
