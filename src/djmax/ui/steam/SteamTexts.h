#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace djmax::ui {

/// The fixed texts of the Steam screens, as QML's singleton `SteamTexts`.
class SteamTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString clearPass READ clearPass CONSTANT FINAL)
    Q_PROPERTY(QString premiumTicket READ premiumTicket CONSTANT FINAL)
    Q_PROPERTY(QString officialAnnouncements READ officialAnnouncements CONSTANT FINAL)
    Q_PROPERTY(QString noPackData READ noPackData CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString openStore READ openStore CONSTANT FINAL)
    Q_PROPERTY(QString refreshPrices READ refreshPrices CONSTANT FINAL)
    Q_PROPERTY(QString searchPacks READ searchPacks CONSTANT FINAL)
    Q_PROPERTY(QString somePricesMissing READ somePricesMissing CONSTANT FINAL)
    Q_PROPERTY(QString preparingHome READ preparingHome CONSTANT FINAL)
    Q_PROPERTY(QString seeAll READ seeAll CONSTANT FINAL)
    Q_PROPERTY(QString deals READ deals CONSTANT FINAL)
    Q_PROPERTY(QString updateFailed READ updateFailed CONSTANT FINAL)
    Q_PROPERTY(QString storeUnavailable READ storeUnavailable CONSTANT FINAL)
    Q_PROPERTY(QString installBrowser READ installBrowser CONSTANT FINAL)
    Q_PROPERTY(QString understood READ understood CONSTANT FINAL)
    Q_PROPERTY(QString historicalLow READ historicalLow CONSTANT FINAL)
    Q_PROPERTY(QString threeMonthLow READ threeMonthLow CONSTANT FINAL)
    Q_PROPERTY(QString lastThreeMonths READ lastThreeMonths CONSTANT FINAL)
    Q_PROPERTY(QString cached READ cached CONSTANT FINAL)
    Q_PROPERTY(QString priceSource READ priceSource CONSTANT FINAL)
    Q_PROPERTY(QString noPricesInRange READ noPricesInRange CONSTANT FINAL)
    Q_PROPERTY(QString latestPacks READ latestPacks CONSTANT FINAL)
    Q_PROPERTY(QString passReminder READ passReminder CONSTANT FINAL)
    Q_PROPERTY(QString notificationHeading READ notificationHeading CONSTANT FINAL)
    Q_PROPERTY(QString notificationPurpose READ notificationPurpose CONSTANT FINAL)
    Q_PROPERTY(QString enableNotifications READ enableNotifications CONSTANT FINAL)
    Q_PROPERTY(QString declineNotifications READ declineNotifications CONSTANT FINAL)

public:
    [[nodiscard]] static QString clearPass();
    [[nodiscard]] static QString premiumTicket();
    [[nodiscard]] static QString officialAnnouncements();
    [[nodiscard]] static QString noPackData();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString openStore();
    [[nodiscard]] static QString refreshPrices();
    [[nodiscard]] static QString searchPacks();
    [[nodiscard]] static QString somePricesMissing();
    [[nodiscard]] static QString preparingHome();
    [[nodiscard]] static QString seeAll();
    [[nodiscard]] static QString deals();
    [[nodiscard]] static QString updateFailed();
    [[nodiscard]] static QString storeUnavailable();
    [[nodiscard]] static QString installBrowser();
    [[nodiscard]] static QString understood();
    [[nodiscard]] static QString historicalLow();
    [[nodiscard]] static QString threeMonthLow();
    [[nodiscard]] static QString lastThreeMonths();
    [[nodiscard]] static QString cached();
    [[nodiscard]] static QString priceSource();
    [[nodiscard]] static QString noPricesInRange();
    [[nodiscard]] static QString latestPacks();
    [[nodiscard]] static QString passReminder();
    [[nodiscard]] static QString notificationHeading();
    [[nodiscard]] static QString notificationPurpose();
    [[nodiscard]] static QString enableNotifications();
    [[nodiscard]] static QString declineNotifications();
    /// The home refresh's parts, which name their failures.
    [[nodiscard]] static QString homeContentPart();
    [[nodiscard]] static QString homePricesPart();
    /// A season's countdown on its last day.
    [[nodiscard]] static QString endsToday();
    /// A season's state: ended, current on sale, the store's latest, an older one.
    [[nodiscard]] static QString seasonEnded();
    [[nodiscard]] static QString seasonCurrent();
    [[nodiscard]] static QString seasonLatest();
    [[nodiscard]] static QString seasonPast();
    /// The deals' sort order.
    [[nodiscard]] static QString newestFirst();
    [[nodiscard]] static QString oldestFirst();
    /// The deals without a pack matching the query.
    [[nodiscard]] static QString noMatchingPack();
    /// A failed Steam load, and a failed price history.
    [[nodiscard]] static QString steamUnavailable();
    [[nodiscard]] static QString historyUnavailable();
    /// A failed reload of a price history that is still shown.
    [[nodiscard]] static QString updateFailedShowingCache();
    /// The pass archive's entry while no season is on, and otherwise.
    [[nodiscard]] static QString comingSoon();
    [[nodiscard]] static QString viewPass();
    /// A price never checked.
    [[nodiscard]] static QString notFetched();
    /// A price tag without a quote: loading, or unavailable.
    [[nodiscard]] static QString fetchingPrice();
    [[nodiscard]] static QString priceUnavailable();
    /// An announcement that cannot be opened.
    [[nodiscard]] static QString announcementFailed();
    /// 剩余 <days> 天结束: a season's countdown.
    [[nodiscard]] static std::string daysLeft(std::int64_t days);
    /// The price chart's description: its currency, its points and the dates it spans.
    [[nodiscard]] static std::string chartDescription(
        const std::string& currency, std::size_t points, const std::string& from, const std::string& to);
    /// The price chart's source, as checked at `checked`.
    [[nodiscard]] static std::string chartSource(const std::string& checked);
    /// The price chart's line of the last recorded change.
    [[nodiscard]] static std::string chartRecordedUntil(const std::string& day);
    /// The spoken price: its discount and original price, before the current price.
    [[nodiscard]] static std::string discountDescription(std::int64_t discount, const std::string& original);
    [[nodiscard]] static std::string currentPrice(const std::string& price);
    /// A reference price, and a store price checked long ago, with when they were checked.
    [[nodiscard]] static std::string referencePrice(const std::string& checked);
    [[nodiscard]] static std::string cachedPrice(const std::string& checked);
    /// "<part>：<failure>": a home refresh part's failure.
    [[nodiscard]] static std::string failedPart(const QString& part, const std::string& failure);
    /// "上次折扣  <start> — <end>": the last sale's dates.
    [[nodiscard]] static QString saleDates(const QString& start, const QString& end);
    /// "期限 <range>": a season's dates.
    [[nodiscard]] static QString dateRange(const QString& range);
};

} // namespace djmax::ui

// What the reminder prompt and the reminder switch say when notifications cannot be turned on.

namespace djmax::ui::pass_reminder_texts {

/// Asked for the first time, and refused.
[[nodiscard]] QString refused();
/// Refused before, and the system settings cannot be opened from here.
[[nodiscard]] QString allowInSettings();
/// The switch could not be stored.
[[nodiscard]] QString saveFailed();

} // namespace djmax::ui::pass_reminder_texts
