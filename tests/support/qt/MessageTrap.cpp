#include "support/qt/MessageTrap.h"

namespace testing_support {

namespace {

QStringList& trapped()
{
    static QStringList list;
    return list;
}

void trap(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The render backend is chosen once per process; another test's window may have come first.
    if (type != QtDebugMsg && type != QtInfoMsg
        && !message.startsWith(QStringLiteral("Scenegraph already initialized"))) {
        trapped().append(message);
    }
}

} // namespace

MessageTrap::MessageTrap()
{
    trapped().clear();
    previous_ = qInstallMessageHandler(&trap);
}

MessageTrap::~MessageTrap()
{
    qInstallMessageHandler(previous_);
}

const QStringList& MessageTrap::messages() const
{
    return trapped();
}

QStringList MessageTrap::matching(const QString& text) const
{
    QStringList found;
    for (const QString& message : trapped()) {
        if (message.contains(text)) {
            found.append(message);
        }
    }
    return found;
}

} // namespace testing_support
