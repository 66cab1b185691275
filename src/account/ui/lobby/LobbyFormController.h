#pragma once

#include "account/lobby/LobbyForm.h"
#include "account/ui/lobby/LobbyRoom.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::lobby {

/// The room form of the lobby: its fields as the form's rules keep them (read once from the room
/// on screen when it edits), the choice rows, the message line, and the save as the form's work,
/// which ends with the form. The saved action runs only while the form is still active.
/// Main thread.
class LobbyFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Set once: the form reads the room and the editing flag then.
    Q_PROPERTY(account::ui::lobby::LobbyRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY roomChanged FINAL)
    Q_PROPERTY(QString game READ game NOTIFY formChanged FINAL)
    Q_PROPERTY(QString mode READ mode NOTIFY formChanged FINAL)
    Q_PROPERTY(QString server READ server NOTIFY formChanged FINAL)
    Q_PROPERTY(QString client READ client NOTIFY formChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY formChanged FINAL)
    Q_PROPERTY(QString gameRoom READ gameRoom NOTIFY formChanged FINAL)
    Q_PROPERTY(QString capacityText READ capacityText NOTIFY formChanged FINAL)
    Q_PROPERTY(QString capacityLabel READ capacityLabel NOTIFY formChanged FINAL)
    Q_PROPERTY(QString note READ note NOTIFY formChanged FINAL)
    Q_PROPERTY(QString password READ password NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariantList gameOptions READ gameOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList modeOptions READ modeOptions NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariantList serverOptions READ serverOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList clientOptions READ clientOptions CONSTANT FINAL)
    /// The server and client rows: osu! only.
    Q_PROPERTY(bool osuRows READ osuRows NOTIFY formChanged FINAL)
    /// Active, with a session that is not busy.
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged FINAL)
    /// The game, server and client rows: enabled, and not editing.
    Q_PROPERTY(bool lockedEnabled READ lockedEnabled NOTIFY stateChanged FINAL)
    /// The validation message, else the session's error; empty when neither.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY stateChanged FINAL)

public:
    explicit LobbyFormController(QObject* parent = nullptr);
    ~LobbyFormController() override;

    [[nodiscard]] LobbyRoom* room() const { return room_; }
    void setRoom(LobbyRoom* room);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] const account::lobby::LobbyForm& form() const { return form_; }
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString game() const;
    [[nodiscard]] QString mode() const;
    [[nodiscard]] QString server() const;
    [[nodiscard]] QString client() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString gameRoom() const;
    [[nodiscard]] QString capacityText() const;
    [[nodiscard]] QString capacityLabel() const;
    [[nodiscard]] QString note() const;
    [[nodiscard]] QString password() const;
    [[nodiscard]] QVariantList gameOptions() const;
    [[nodiscard]] QVariantList modeOptions() const;
    [[nodiscard]] QVariantList serverOptions() const;
    [[nodiscard]] QVariantList clientOptions() const;
    [[nodiscard]] bool osuRows() const;
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] bool lockedEnabled() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString submitLabel() const;

    Q_INVOKABLE void chooseGame(const QString& game);
    Q_INVOKABLE void chooseMode(const QString& mode);
    Q_INVOKABLE void chooseServer(const QString& server);
    Q_INVOKABLE void chooseClient(const QString& client);
    Q_INVOKABLE void editTitle(const QString& text);
    Q_INVOKABLE void editGameRoom(const QString& text);
    Q_INVOKABLE void editCapacity(const QString& text);
    Q_INVOKABLE void editNote(const QString& text);
    Q_INVOKABLE void editPassword(const QString& text);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void roomChanged();
    void activeChanged();
    void formChanged();
    void stateChanged();

private:
    [[nodiscard]] std::optional<account::lobby::LobbyState> state() const;
    /// Applies one edit of the form and announces what it changed.
    void edit(const std::function<void(account::lobby::LobbyForm&)>& change);

    QPointer<LobbyRoom> room_;
    std::shared_ptr<account::lobby::LobbySession> session_;
    // Over the session's scope, so the session's end ends the save too; null without a session.
    ::ui::room::ScreenWork* work_ = nullptr;
    QMetaObject::Connection feed_;
    bool active_ = false;
    account::lobby::LobbyForm form_ = account::lobby::LobbyForm::creating("djmax");
};

} // namespace account::ui::lobby
