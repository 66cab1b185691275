#pragma once

#include "djmax/data/steam/SteamHistoryWindow.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace djmax::ui {

/// The price-history chart of one history: the window of its last three months, taken once per
/// history at the clock reading of that moment, the summary above the chart and everything the
/// chart shows beside its curve. A history unequal to the one shown clears the selection and
/// restarts the entrance; the same history again changes nothing. The curve itself is drawn by
/// SteamChartItem from `window()`.
class SteamHistoryChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The price-history page makes its chart.")
    Q_PROPERTY(bool hasPoints READ hasPoints NOTIFY historyChanged FINAL)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString sourceLow READ sourceLow NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString windowLow READ windowLow NOTIFY historyChanged FINAL)
    Q_PROPERTY(bool hasSale READ hasSale NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString saleDates READ saleDates NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString salePrice READ salePrice NOTIFY historyChanged FINAL)
    Q_PROPERTY(bool stale READ stale NOTIFY historyChanged FINAL)
    Q_PROPERTY(QStringList priceLabels READ priceLabels NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString startDate READ startDate NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString endDate READ endDate NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY historyChanged FINAL)
    Q_PROPERTY(QString sourceNote READ sourceNote NOTIFY historyChanged FINAL)
    Q_PROPERTY(int entranceMs READ entranceMs NOTIFY historyChanged FINAL)
    /// The selected point, -1 for none (the read-out then shows the last point).
    Q_PROPERTY(int selected READ selected NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString readout READ readout NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool showSource READ showSource NOTIFY showSourceChanged FINAL)

public:
    explicit SteamHistoryChartModel(QObject* parent = nullptr);

    /// Shows `history` as of `now`; the same history again keeps the window, selection and entrance.
    void setHistory(const SteamPriceHistory& history, std::int64_t now);
    [[nodiscard]] const std::optional<SteamPriceHistory>& history() const { return history_; }
    [[nodiscard]] const SteamHistoryWindow& window() const { return window_; }
    [[nodiscard]] std::int64_t now() const { return now_; }

    [[nodiscard]] bool hasPoints() const { return !window_.points.empty(); }
    [[nodiscard]] int pointCount() const { return static_cast<int>(window_.points.size()); }
    [[nodiscard]] QString sourceLow() const;
    [[nodiscard]] QString windowLow() const;
    [[nodiscard]] bool hasSale() const { return window_.previousSale.has_value(); }
    [[nodiscard]] QString saleDates() const;
    [[nodiscard]] QString salePrice() const;
    [[nodiscard]] bool stale() const;
    [[nodiscard]] QStringList priceLabels() const;
    [[nodiscard]] QString startDate() const;
    [[nodiscard]] QString endDate() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString sourceNote() const;
    [[nodiscard]] int entranceMs() const;
    [[nodiscard]] int selected() const { return selected_; }
    [[nodiscard]] QString readout() const;
    [[nodiscard]] bool showSource() const { return showSource_; }

    /// Selects the price in force under pixel `x` of a surface `widthPx` wide.
    Q_INVOKABLE void scrubAt(double x, double widthPx);
    /// Moves the selection `steps` points along (from the last point when none is selected).
    Q_INVOKABLE void step(int steps);
    Q_INVOKABLE void toggleSource();

Q_SIGNALS:
    void historyChanged();
    void selectionChanged();
    void showSourceChanged();

private:
    void select(int index);
    [[nodiscard]] QString price(std::int64_t amount) const;

    std::optional<SteamPriceHistory> history_;
    SteamHistoryWindow window_;
    std::int64_t now_ = 0;
    int selected_ = -1;
    bool showSource_ = false;
};

} // namespace djmax::ui
