#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui {

/// The sign-in prompt of a page that needs an account: its button asks the account root for the
/// sign-in screen and remembers the game and page to come back to. Main thread.
class LoginRequiredController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY changed FINAL)
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY changed FINAL)

public:
    explicit LoginRequiredController(QObject* parent = nullptr);

    [[nodiscard]] QString game() const { return game_; }
    void setGame(const QString& game);
    [[nodiscard]] QString page() const { return page_; }
    void setPage(const QString& page);

    /// Shows the sign-in screen; after a sign-in the rooms open `page` of `game`.
    Q_INVOKABLE void login();

Q_SIGNALS:
    void changed();

private:
    QString game_ = QStringLiteral("djmax");
    QString page_;
};

} // namespace account::ui
