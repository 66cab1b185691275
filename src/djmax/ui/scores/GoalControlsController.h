#pragma once

#include "djmax/ui/scores/ScoresSession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The DJ POWER goal panel's own state: the field's text, its error note and the guide. The text
/// starts again from the stored goal whenever the player, the key mode or the stored goal changes;
/// the error note lasts while the player and key mode stay. Writes go through the session to the
/// room, which runs them in the repository's scope.
class GoalControlsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::ScoresSession* session READ session WRITE setSession NOTIFY sessionChanged FINAL)
    /// The player number in decimal.
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY inputChanged FINAL)
    Q_PROPERTY(int button READ button WRITE setButton NOTIFY inputChanged FINAL)
    /// The stored goal (a number), or undefined.
    Q_PROPERTY(QVariant stored READ stored WRITE setStored NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY textChanged FINAL)
    Q_PROPERTY(bool guideOpen READ guideOpen WRITE setGuideOpen NOTIFY guideOpenChanged FINAL)
    Q_PROPERTY(QString guideLabel READ guideLabel NOTIFY guideOpenChanged FINAL)

public:
    explicit GoalControlsController(QObject* parent = nullptr);

    [[nodiscard]] ScoresSession* session() const { return session_; }
    void setSession(ScoresSession* session);
    [[nodiscard]] QString user() const { return user_; }
    void setUser(const QString& user);
    [[nodiscard]] int button() const { return button_; }
    void setButton(int button);
    [[nodiscard]] QVariant stored() const { return stored_; }
    void setStored(const QVariant& stored);
    [[nodiscard]] QString text() const { return text_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] bool guideOpen() const { return guideOpen_; }
    void setGuideOpen(bool open);
    [[nodiscard]] QString guideLabel() const;

    /// The user edited the field.
    Q_INVOKABLE void edit(const QString& text);
    /// "应用目标".
    Q_INVOKABLE void apply();
    /// "自动推荐": empties the field and removes the stored goal.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void sessionChanged();
    void inputChanged();
    void textChanged();
    void guideOpenChanged();

private:
    void reseed();
    void store(const QVariant& goal);

    QPointer<ScoresSession> session_;
    QString user_;
    int button_ = 0;
    QVariant stored_;
    QString text_;
    QString error_;
    bool guideOpen_ = false;
};

} // namespace djmax::ui
