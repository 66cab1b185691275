/*
 * Turns a list of points from QML into typed values and keeps the selected index along with them.
 * The texts are computed on request from those values, the unit and the index, with the wording
 * left to CurveText. New data moves the selection to the last point; a slider moves it through
 * select().
 */
#include "ui/design/CurveModel.h"

#include "ui/design/CurveText.h"

#include <QPointF>

namespace design {

CurveModel::CurveModel(QObject* parent)
    : QObject(parent)
{
}

std::vector<motion::CurvePoint> CurveModel::fromList(const QVariantList& points)
{
    std::vector<motion::CurvePoint> values;
    values.reserve(static_cast<std::size_t>(points.size()));
    for (const QVariant& point : points) {
        const QPointF xy = point.toPointF();
        // The x arrives as a double, exact for whole numbers up to 2^53; any fraction is cut off.
        values.push_back(motion::CurvePoint { static_cast<std::int64_t>(xy.x()), xy.y() });
    }
    return values;
}

void CurveModel::setPoints(const QVariantList& points)
{
    std::vector<motion::CurvePoint> values = fromList(points);
    points_ = points;
    const bool different = values != values_;
    values_ = std::move(values);
    Q_EMIT pointsChanged();
    // Setting equal points again keeps the user's selection. An empty list after a filled one
    // gives index -1, meaning nothing is selected.
    if (different) {
        setSelectedIndex(static_cast<int>(values_.size()) - 1);
    }
}

void CurveModel::setUnit(const QString& unit)
{
    if (unit != unit_) {
        unit_ = unit;
        Q_EMIT pointsChanged();
        // The unit is part of both label() and description(), so the selection signal goes out
        // although the index is the same.
        Q_EMIT selectedIndexChanged();
    }
}

QString CurveModel::label() const
{
    // Also covers the moment in setPoints() when the list is already shorter but the index is old:
    // with 5 points cut to 3, index 4 gives an empty label.
    if (selectedIndex_ < 0 || selectedIndex_ >= count()) {
        return {};
    }
    return QString::fromStdString(
        CurveText::label(values_[static_cast<std::size_t>(selectedIndex_)], unit_.toStdString()));
}

QString CurveModel::description() const
{
    return QString::fromStdString(CurveText::description(values_, unit_.toStdString()));
}

QString CurveModel::firstDate() const
{
    return values_.empty() ? QString() : QString::fromStdString(CurveText::date(values_.front()));
}

QString CurveModel::lastDate() const
{
    // A single point has only a first date, so the same date is not given twice.
    return values_.size() < 2 ? QString() : QString::fromStdString(CurveText::date(values_.back()));
}

void CurveModel::select(double sliderValue)
{
    setSelectedIndex(CurveText::selectedIndex(sliderValue, values_.size()));
}

void CurveModel::setSelectedIndex(int index)
{
    if (index != selectedIndex_) {
        selectedIndex_ = index;
        Q_EMIT selectedIndexChanged();
    }
}

} // namespace design
