#pragma once

#include "account/ui/personal/PersonalScreen.h"
#include "ui/design/AvatarStoreHandle.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace core {
class AuthorAvatarStore;
}

namespace account::ui::personal {

/// The local profile editor: the stored name and QQ avatar in its header, and a form with a working
/// copy of both that one button stores in one edit, then drops the cached avatar of a replaced
/// number. The save is the screen's work, so it runs to its end when the page goes. A field the
/// user has not touched follows a value stored elsewhere. Main thread.
class ProfileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY changed FINAL)
    Q_PROPERTY(QString storedName READ storedName NOTIFY changed FINAL)
    Q_PROPERTY(design::AvatarStoreHandle avatar READ avatar NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString qq READ qq NOTIFY changed FINAL)
    Q_PROPERTY(QString nameCounter READ nameCounter NOTIFY changed FINAL)
    Q_PROPERTY(bool qqValid READ qqValid NOTIFY changed FINAL)
    /// The QQ field's supporting text while it is invalid.
    Q_PROPERTY(QString qqError READ qqError NOTIFY changed FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY changed FINAL)
    Q_PROPERTY(QString editLabel READ editLabel NOTIFY changed FINAL)
    /// The save: the screen's profile work, null before the screen is set.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    explicit ProfileController(QObject* parent = nullptr);

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] QString storedName() const;
    [[nodiscard]] design::AvatarStoreHandle avatar() const { return design::AvatarStoreHandle(avatar_.get()); }
    [[nodiscard]] QString name() const { return name_; }
    [[nodiscard]] QString qq() const { return qq_; }
    [[nodiscard]] QString nameCounter() const;
    [[nodiscard]] bool qqValid() const;
    [[nodiscard]] QString qqError() const;
    [[nodiscard]] bool editing() const { return editing_; }
    [[nodiscard]] QString editLabel() const;
    [[nodiscard]] ::ui::room::ScreenWork* work() const;
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] QString message() const { return message_; }

    /// The name field's edit.
    Q_INVOKABLE void editName(const QString& typed);
    /// The QQ field's edit.
    Q_INVOKABLE void editQq(const QString& typed);
    /// The header button: opens or closes the form.
    Q_INVOKABLE void toggleEditing();
    /// "保存".
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();

private:
    void follow();
    [[nodiscard]] bool saving() const;

    QPointer<PersonalScreen> screen_;
    QString name_;
    QString qq_;
    QString savedName_;
    QString savedQq_;
    bool editing_ = false;
    QString message_;
    std::optional<std::string> avatarQq_;
    std::shared_ptr<core::AuthorAvatarStore> avatar_;
};

} // namespace account::ui::personal
