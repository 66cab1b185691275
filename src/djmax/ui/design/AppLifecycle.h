#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// Whether the app is on screen (active or inactive, not hidden or suspended), for motion that
/// rests while it is not, and the application's state itself (a Qt::ApplicationState), for screens
/// that check again whenever it changes, as the singleton `AppLifecycle`.
class AppLifecycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(int state READ state NOTIFY stateChanged FINAL)

public:
    explicit AppLifecycle(QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return shown_; }
    [[nodiscard]] int state() const { return state_; }

Q_SIGNALS:
    void shownChanged();
    void stateChanged();

private:
    void follow(Qt::ApplicationState state);

    bool shown_;
    int state_;
};

} // namespace djmax::ui
