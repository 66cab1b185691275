#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// What the refresh banner shows of a refresh's `message`: its text up to the first full-width
/// comma, the icon of a success or a failure, and for a failure the action's label.
class RefreshMessageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed WRITE setFailed NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    /// "核对配置" or "重试".
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)

public:
    explicit RefreshMessageController(QObject* parent = nullptr);

    [[nodiscard]] QString message() const { return message_; }
    void setMessage(const QString& message);
    [[nodiscard]] bool failed() const { return failed_; }
    void setFailed(bool failed);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QString actionLabel() const;
    [[nodiscard]] QString icon() const;
    /// "关闭提示", the close button's name.

Q_SIGNALS:
    void changed();

private:
    QString message_;
    bool failed_ = false;
};

} // namespace design
