#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The community's panels that a game's pages place without knowing the community layer: the
/// alias panel of a song (its detail page gives it `songId` and `songName`) and the nickname sync
/// panel (at the end of the profile card). The account layer fills it and provides it as
/// `Theme.communityUi`; a hook it leaves empty, or a page with no account layer above it, draws
/// nothing there. Main thread.
class CommunityUi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* aliasPanel READ aliasPanel WRITE setAliasPanel NOTIFY changed FINAL)
    Q_PROPERTY(QQmlComponent* profileSync READ profileSync WRITE setProfileSync NOTIFY changed FINAL)
    /// The events panel a game's "活动" page shows; none shows the page's own placeholder.
    Q_PROPERTY(QQmlComponent* eventPanel READ eventPanel WRITE setEventPanel NOTIFY changed FINAL)

public:
    explicit CommunityUi(QObject* parent = nullptr);

    [[nodiscard]] QQmlComponent* aliasPanel() const { return aliasPanel_; }
    void setAliasPanel(QQmlComponent* panel);
    [[nodiscard]] QQmlComponent* profileSync() const { return profileSync_; }
    void setProfileSync(QQmlComponent* panel);
    [[nodiscard]] QQmlComponent* eventPanel() const { return eventPanel_; }
    void setEventPanel(QQmlComponent* panel);

Q_SIGNALS:
    void changed();

private:
    QPointer<QQmlComponent> aliasPanel_;
    QPointer<QQmlComponent> profileSync_;
    QPointer<QQmlComponent> eventPanel_;
};

} // namespace design
