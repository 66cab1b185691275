#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui::online {

/// The fixed labels of the osu! connection page, for its QML as OsuOnlineTexts.
class OsuOnlineTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cloudCopyAddress READ cloudCopyAddress CONSTANT FINAL)
    Q_PROPERTY(QString cloudCheck READ cloudCheck CONSTANT FINAL)
    Q_PROPERTY(QString cloudCancel READ cloudCancel CONSTANT FINAL)
    Q_PROPERTY(QString cloudRefresh READ cloudRefresh CONSTANT FINAL)
    Q_PROPERTY(QString cloudUnlink READ cloudUnlink CONSTANT FINAL)
    Q_PROPERTY(QString cloudAvatar READ cloudAvatar CONSTANT FINAL)
    Q_PROPERTY(QString cloudUnlinkTitle READ cloudUnlinkTitle CONSTANT FINAL)
    Q_PROPERTY(QString cloudUnlinkText READ cloudUnlinkText CONSTANT FINAL)
    Q_PROPERTY(QString cloudUnlinkConfirm READ cloudUnlinkConfirm CONSTANT FINAL)
    Q_PROPERTY(QString cloudUnlinkDismiss READ cloudUnlinkDismiss CONSTANT FINAL)
    Q_PROPERTY(QString signInPrompt READ signInPrompt CONSTANT FINAL)
    Q_PROPERTY(QString veyraHeading READ veyraHeading CONSTANT FINAL)
    Q_PROPERTY(QString veyraIntro READ veyraIntro CONSTANT FINAL)
    Q_PROPERTY(QString veyraSavedNote READ veyraSavedNote CONSTANT FINAL)
    Q_PROPERTY(QString veyraChange READ veyraChange CONSTANT FINAL)
    Q_PROPERTY(QString veyraUnlink READ veyraUnlink CONSTANT FINAL)
    Q_PROPERTY(QString veyraNameChip READ veyraNameChip CONSTANT FINAL)
    Q_PROPERTY(QString veyraUidChip READ veyraUidChip CONSTANT FINAL)
    Q_PROPERTY(QString veyraLookup READ veyraLookup CONSTANT FINAL)
    Q_PROPERTY(QString veyraConfirm READ veyraConfirm CONSTANT FINAL)
    Q_PROPERTY(QString veyraCancelChange READ veyraCancelChange CONSTANT FINAL)
    Q_PROPERTY(QString veyraAvatar READ veyraAvatar CONSTANT FINAL)
    Q_PROPERTY(QString veyraUnlinkTitle READ veyraUnlinkTitle CONSTANT FINAL)
    Q_PROPERTY(QString veyraUnlinkText READ veyraUnlinkText CONSTANT FINAL)
    Q_PROPERTY(QString veyraUnlinkConfirm READ veyraUnlinkConfirm CONSTANT FINAL)
    Q_PROPERTY(QString veyraUnlinkDismiss READ veyraUnlinkDismiss CONSTANT FINAL)

public:
    explicit OsuOnlineTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString cloudCopyAddress();
    [[nodiscard]] static QString cloudCheck();
    [[nodiscard]] static QString cloudCancel();
    [[nodiscard]] static QString cloudRefresh();
    [[nodiscard]] static QString cloudUnlink();
    [[nodiscard]] static QString cloudAvatar();
    [[nodiscard]] static QString cloudUnlinkTitle();
    [[nodiscard]] static QString cloudUnlinkText();
    [[nodiscard]] static QString cloudUnlinkConfirm();
    [[nodiscard]] static QString cloudUnlinkDismiss();
    [[nodiscard]] static QString signInPrompt();
    [[nodiscard]] static QString veyraHeading();
    [[nodiscard]] static QString veyraIntro();
    [[nodiscard]] static QString veyraSavedNote();
    [[nodiscard]] static QString veyraChange();
    [[nodiscard]] static QString veyraUnlink();
    [[nodiscard]] static QString veyraNameChip();
    [[nodiscard]] static QString veyraUidChip();
    [[nodiscard]] static QString veyraLookup();
    [[nodiscard]] static QString veyraConfirm();
    [[nodiscard]] static QString veyraCancelChange();
    [[nodiscard]] static QString veyraAvatar();
    [[nodiscard]] static QString veyraUnlinkTitle();
    [[nodiscard]] static QString veyraUnlinkText();
    [[nodiscard]] static QString veyraUnlinkConfirm();
    [[nodiscard]] static QString veyraUnlinkDismiss();
    [[nodiscard]] static QString cloudLinked();
    [[nodiscard]] static QString cloudConnect();
    [[nodiscard]] static QString cloudRelink();
    [[nodiscard]] static QString cloudSignIn();
    [[nodiscard]] static QString cloudBrowserFailed();
    [[nodiscard]] static QString cloudAddressNote();
    [[nodiscard]] static QString veyraTimedOut();
    [[nodiscard]] static QString veyraFailed();
    [[nodiscard]] static QString veyraUidField();
    [[nodiscard]] static QString veyraNameField();
    [[nodiscard]] static QString veyraUidPrefix();
    [[nodiscard]] static QString veyraUnknownCountry();
};

} // namespace osu::ui::online
