#pragma once

#include "ui/design/GameAccess.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <string_view>

namespace design {

/// The heading of the sign-in prompt that page `page` of `game` shows: the osu! pages that connect
/// the player's osu! account say so; every other page asks for the app's own account.
[[nodiscard]] std::string loginRequiredHeading(std::string_view game, std::string_view page);

/// The sign-in prompt a page shows in place of content that needs an account (LoginRequired): its
/// texts, and its button, which asks the account layer (`access`, Theme.gameAccess) to sign in on
/// behalf of `game` and `page`, so that the room comes back there afterwards. Without an account
/// layer the button does nothing. Main thread.
class LoginRequiredController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY changed FINAL)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY changed FINAL)
    Q_PROPERTY(design::GameAccess* access READ access WRITE setAccess NOTIFY changed FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT FINAL)

public:
    explicit LoginRequiredController(QObject* parent = nullptr);

    [[nodiscard]] QString game() const { return game_; }
    void setGame(const QString& game);
    [[nodiscard]] QString page() const { return page_; }
    void setPage(const QString& page);
    [[nodiscard]] GameAccess* access() const { return access_; }
    void setAccess(GameAccess* access);

    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString note() const;
    [[nodiscard]] QString buttonText() const;

    /// The button's tap.
    Q_INVOKABLE void login() const;

Q_SIGNALS:
    void changed();

private:
    QString game_;
    QString page_;
    QPointer<GameAccess> access_;
};

} // namespace design
