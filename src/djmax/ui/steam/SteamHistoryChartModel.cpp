#include "djmax/ui/steam/SteamHistoryChartModel.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/ui/steam/SteamChartGeometry.h"

#include "ui/design/DateTimeText.h"

#include <algorithm>

namespace djmax::ui {
namespace {

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

const QString kNone = QStringLiteral("—");

} // namespace

SteamHistoryChartModel::SteamHistoryChartModel(QObject* parent)
    : QObject(parent)
{
}

void SteamHistoryChartModel::setHistory(const SteamPriceHistory& history, std::int64_t now)
{
    if (history_ && *history_ == history) {
        return;
    }
    history_ = history;
    now_ = now;
    window_ = steamHistoryWindow(history, now);
    selected_ = -1;
    Q_EMIT historyChanged();
    Q_EMIT selectionChanged();
}

QString SteamHistoryChartModel::price(std::int64_t amount) const
{
    return toQString(formatSteamPrice(amount, history_ ? history_->currency : std::string()));
}

QString SteamHistoryChartModel::sourceLow() const
{
    return history_ && history_->sourceLow ? price(*history_->sourceLow) : kNone;
}

QString SteamHistoryChartModel::windowLow() const
{
    if (window_.points.empty()) {
        return kNone;
    }
    const auto lowest = std::min_element(window_.points.begin(), window_.points.end(),
        [](const SteamPricePoint& a, const SteamPricePoint& b) { return a.amount < b.amount; });
    return price(lowest->amount);
}

QString SteamHistoryChartModel::saleDates() const
{
    if (!window_.previousSale) {
        return {};
    }
    return SteamTexts::saleDates(toQString(design::formatMonthDay(window_.previousSale->start)),
        toQString(design::formatMonthDay(window_.previousSale->end)));
}

QString SteamHistoryChartModel::salePrice() const
{
    if (!window_.previousSale) {
        return {};
    }
    return QStringLiteral("-") + QString::number(window_.previousSale->discount) + QStringLiteral("%  ·  ")
        + price(window_.previousSale->lowest);
}

bool SteamHistoryChartModel::stale() const
{
    return history_ && chartStale(now_, history_->checkedAt);
}

QStringList SteamHistoryChartModel::priceLabels() const
{
    QStringList labels;
    if (window_.points.empty()) {
        return labels;
    }
    for (const std::int64_t amount : chartLabelAmounts(chartAxisTop(window_.points))) {
        labels.append(price(amount));
    }
    return labels;
}

QString SteamHistoryChartModel::startDate() const
{
    return hasPoints() ? toQString(design::formatMonthDay(window_.start)) : QString();
}

QString SteamHistoryChartModel::endDate() const
{
    return hasPoints() ? toQString(design::formatMonthDay(window_.end)) : QString();
}

QString SteamHistoryChartModel::description() const
{
    return history_ && hasPoints() ? toQString(chartDescription(*history_, window_.points, window_)) : QString();
}

QString SteamHistoryChartModel::sourceNote() const
{
    return history_ ? toQString(chartSourceNote(*history_)) : QString();
}

int SteamHistoryChartModel::entranceMs() const
{
    return chartEntranceMs(window_.points.size());
}

QString SteamHistoryChartModel::readout() const
{
    if (!history_ || window_.points.empty()) {
        return {};
    }
    const SteamPricePoint& point
        = selected_ >= 0 ? window_.points[static_cast<std::size_t>(selected_)] : window_.points.back();
    return toQString(chartReadout(point, history_->currency));
}

void SteamHistoryChartModel::select(int index)
{
    if (selected_ == index) {
        return;
    }
    selected_ = index;
    Q_EMIT selectionChanged();
}

void SteamHistoryChartModel::scrubAt(double x, double widthPx)
{
    if (window_.points.empty()) {
        return;
    }
    const std::int64_t t = chartInstantAt(window_, static_cast<float>(x), static_cast<float>(widthPx));
    select(static_cast<int>(pointIndexAtTime(window_.points, t)));
}

void SteamHistoryChartModel::step(int steps)
{
    if (window_.points.empty()) {
        return;
    }
    const int last = static_cast<int>(window_.points.size()) - 1;
    const int from = selected_ >= 0 ? selected_ : last;
    select(std::clamp(from + steps, 0, last));
}

void SteamHistoryChartModel::toggleSource()
{
    showSource_ = !showSource_;
    Q_EMIT showSourceChanged();
}

} // namespace djmax::ui
