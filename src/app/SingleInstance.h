#pragma once

#include "core/async/StateFlow.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>

namespace app {

/// One app process per user: the first start owns the app's name on the session bus and is raised
/// by the later ones, which hand over and end. Without a session bus the app runs alone. Main thread.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.scorvane.Instance")

public:
    /// What this start is.
    enum class Role {
        /// It owns the name and takes the later starts.
        Primary,
        /// Another process owns the name and was raised: this one ends.
        Secondary,
        /// No session bus, or the owner did not answer: it runs without taking later starts.
        Alone,
    };

    static constexpr const char* OBJECT_PATH = "/Instance";

    /// Over `bus`, under the well-known name `serviceName`.
    SingleInstance(QDBusConnection bus, QString serviceName);
    ~SingleInstance() override;

    /// Takes the name, or raises its owner. Call once.
    [[nodiscard]] Role claim();

    /// How many times a later start raised this one; the rooms act on every rise.
    [[nodiscard]] const core::StateFlow<std::int64_t>& openRequests() const { return openRequests_; }

public Q_SLOTS:
    /// Called over the bus by a later start.
    Q_SCRIPTABLE void Activate();

Q_SIGNALS:
    /// A later start asked for the window.
    void activated();

private:
    QDBusConnection bus_;
    QString serviceName_;
    bool owner_ = false;
    core::StateFlow<std::int64_t> openRequests_ { 0 };
};

} // namespace app
