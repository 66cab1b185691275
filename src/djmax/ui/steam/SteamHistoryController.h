#pragma once

#include "djmax/data/steam/SteamPriceHistory.h"
#include "djmax/ui/steam/SteamHistoryChartModel.h"
#include "djmax/ui/steam/SteamScreens.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace djmax::ui {

/// The price-history page of the pack the Steam screens chose, in their region. It shows the stored
/// history at once, then asks the store for a refreshed one, forced only once the user has pressed
/// "重试". Loading runs while the window is shown, and starts again whenever the pack, the region,
/// the retry count or the window's state changes; a cancelled load is never a failure. Its loads are
/// the screens' work: they end when the player graph closes, and a failure never shows its own text.
class SteamHistoryController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::SteamScreens* screens READ screens WRITE setScreens NOTIFY screensChanged FINAL)
    /// A Qt::ApplicationState; hidden or suspended stops loading.
    Q_PROPERTY(int lifecycleState READ lifecycleState WRITE setLifecycleState NOTIFY lifecycleStateChanged FINAL)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY productChanged FINAL)
    /// "title", "image", "regionLabel", "appId" and the price tag under "tag".
    Q_PROPERTY(QVariantMap header READ header NOTIFY productChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadChanged FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY loadChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY loadChanged FINAL)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY loadChanged FINAL)
    Q_PROPERTY(djmax::ui::SteamHistoryChartModel* chart READ chart CONSTANT FINAL)

public:
    explicit SteamHistoryController(QObject* parent = nullptr);
    ~SteamHistoryController() override;

    [[nodiscard]] SteamScreens* screens() const { return screens_; }
    void setScreens(SteamScreens* screens);
    [[nodiscard]] int lifecycleState() const { return lifecycleState_; }
    void setLifecycleState(int state);

    [[nodiscard]] bool hasProduct() const;
    [[nodiscard]] QVariantMap header() const;
    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] bool hasHistory() const { return history_.has_value(); }
    [[nodiscard]] SteamHistoryChartModel* chart() { return &chart_; }
    [[nodiscard]] int retryCount() const { return retries_; }

    /// "重试": the next loads are forced.
    Q_INVOKABLE void retry();

    /// Made by QML, the page loads once all its properties are set: a load started by the first of
    /// them and cancelled by the next would count as the pack's attempt, and the one after it would
    /// have to wait 30 s.
    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void screensChanged();
    void lifecycleStateChanged();
    void productChanged();
    void loadChanged();

private:
    void follow();
    void stateArrived();
    void restart();
    void show(const std::optional<SteamPriceHistory>& history);
    /// The load ended: shown, failed or stopped.
    void finish();

    QPointer<SteamScreens> screens_;
    int lifecycleState_ = Qt::ApplicationActive;
    int appId_ = 0;
    std::string region_;
    std::optional<SteamPriceHistory> history_;
    // Until the page first decides whether to load (once its QML is complete), it shows as loading.
    bool pending_ = true;
    bool failed_ = false;
    int retries_ = 0;
    bool knownProduct_ = false;
    bool completing_ = false;
    bool followed_ = false;
    SteamHistoryChartModel chart_;
    // The load of the screens it shows, in their scope; none before they are set.
    ::ui::room::ScreenWork* work_ = nullptr;
};

} // namespace djmax::ui
