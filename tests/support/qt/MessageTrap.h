#pragma once

#include <QStringList>
#include <QtGlobal>

namespace testing_support {

/// Collects the warnings and errors Qt and QML print while it lives (debug and info messages pass
/// by), so a test can fail on a binding loop or a QML error it would otherwise only print. One at a
/// time; the main thread's messages only.
class MessageTrap {
public:
    MessageTrap();
    ~MessageTrap();
    MessageTrap(const MessageTrap&) = delete;
    MessageTrap& operator=(const MessageTrap&) = delete;

    /// What was printed since the trap was set, oldest first.
    [[nodiscard]] const QStringList& messages() const;
    /// Those that contain `text`.
    [[nodiscard]] QStringList matching(const QString& text) const;

private:
    QtMessageHandler previous_ = nullptr;
};

} // namespace testing_support
