#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Whether the app is on screen (active or inactive, not hidden or suspended), for motion that
/// rests while it is not, as the singleton `AppLifecycle`.
class AppLifecycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)

public:
    explicit AppLifecycle(QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return shown_; }

Q_SIGNALS:
    void shownChanged();

private:
    void follow(Qt::ApplicationState state);

    bool shown_;
};

} // namespace design
