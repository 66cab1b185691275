#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui::community {

/// The community panels' fixed labels for QML, as the singleton `CommunityTexts`.
class CommunityTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString aliasLabel READ aliasLabel CONSTANT FINAL)
    Q_PROPERTY(QString remarkLabel READ remarkLabel CONSTANT FINAL)
    Q_PROPERTY(QString useLocalNickname READ useLocalNickname CONSTANT FINAL)
    Q_PROPERTY(QString useCloudNickname READ useCloudNickname CONSTANT FINAL)
    Q_PROPERTY(QString signInToApply READ signInToApply CONSTANT FINAL)
    Q_PROPERTY(QString aliasClosed READ aliasClosed CONSTANT FINAL)
    Q_PROPERTY(QString aliasPaused READ aliasPaused CONSTANT FINAL)
    Q_PROPERTY(QString withdraw READ withdraw CONSTANT FINAL)
    Q_PROPERTY(QString songAliases READ songAliases CONSTANT FINAL)
    Q_PROPERTY(QString submitTitle READ submitTitle CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString confirmSubmit READ confirmSubmit CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString aliasLabel();
    [[nodiscard]] static QString remarkLabel();
    [[nodiscard]] static QString useLocalNickname();
    [[nodiscard]] static QString useCloudNickname();
    [[nodiscard]] static QString signInToApply();
    [[nodiscard]] static QString aliasClosed();
    [[nodiscard]] static QString aliasPaused();
    [[nodiscard]] static QString withdraw();
    [[nodiscard]] static QString songAliases();
    [[nodiscard]] static QString submitTitle();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString confirmSubmit();

    // Texts the C++ side sets itself.
    [[nodiscard]] static QString guestNote();

    // Labels and notices the community panels' C++ hands to QML.
    [[nodiscard]] static QString statePending();
    [[nodiscard]] static QString stateApproved();
    [[nodiscard]] static QString stateRejected();
    [[nodiscard]] static QString stateWithdrawn();
    [[nodiscard]] static QString stateUpdated();
    [[nodiscard]] static QString noAliases();
    [[nodiscard]] static QString collapse();
    [[nodiscard]] static QString requestAlias();
    [[nodiscard]] static QString syncing();
    [[nodiscard]] static QString refreshDictionary();
    [[nodiscard]] static QString submitting();
    [[nodiscard]] static QString retryRequest();
    [[nodiscard]] static QString submitRequest();
    [[nodiscard]] static QString reading();
    [[nodiscard]] static QString moreRequests();
    [[nodiscard]] static QString refreshRequests();
    [[nodiscard]] static QString cloudNameFailed();
    [[nodiscard]] static QString syncingName();
    [[nodiscard]] static QString resyncName();
    /// "采用别名：<alias>".
    [[nodiscard]] static QString acceptedAlias(const QString& alias);
    /// "云端昵称：<name>".
    [[nodiscard]] static QString cloudName(const QString& name);
    /// The question before `alias` is sent as an alias of `song`.
    [[nodiscard]] static QString aliasConfirm(const QString& song, const QString& alias);
};

} // namespace account::ui::community
