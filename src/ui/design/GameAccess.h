#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace design {

/// The game-access hooks that the account layer gives game pages: here, its capability test,
/// whether the signed-in account may use a feature named by its capability key ("game.osu").
/// Without a test every key is allowed, as for a guest or with no account signed in. Main thread.
class GameAccess : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A capability key to whether it is on; must not throw.
    using CapabilityTest = std::function<bool(const std::string& key)>;

    explicit GameAccess(QObject* parent = nullptr);

    /// Replaces the test; an empty one allows every key.
    void setCapabilityTest(CapabilityTest test);

    /// Whether `key` is allowed. A test that fails anyway answers no, with a warning.
    [[nodiscard]] bool allows(const std::string& key) const;
    Q_INVOKABLE [[nodiscard]] bool allows(const QString& key) const;

Q_SIGNALS:
    /// The test changed, so every answer may have.
    void changed();

private:
    CapabilityTest test_;
};

} // namespace design
