#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
