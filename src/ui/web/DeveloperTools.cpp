#include "ui/web/DeveloperTools.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <cstring>

namespace ui::web {

namespace {

bool isDeveloperToolSwitch(QStringView argument)
{
    if (!argument.startsWith(u'-')) {
        return false;
    }
    while (argument.startsWith(u'-')) {
        argument = argument.mid(1);
    }
    return argument.startsWith(u"remote-debugging") || argument.startsWith(u"auto-open-devtools-for-tabs");
}

} // namespace

QStringList withoutDeveloperToolSwitches(const QStringList& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments) {
        if (!isDeveloperToolSwitch(argument)) {
            kept.append(argument);
        }
    }
    return kept;
}

void closeDeveloperTools(int& argc, char** argv)
{
#ifdef NDEBUG
    ::unsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    if (const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"); flags != nullptr) {
        const QStringList kept
            = withoutDeveloperToolSwitches(QString::fromLocal8Bit(flags).split(u' ', Qt::SkipEmptyParts));
        ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", kept.join(u' ').toLocal8Bit().constData(), 1);
    }
    int kept = argc > 0 ? 1 : 0;
    for (int i = 1; i < argc; ++i) {
        if (!isDeveloperToolSwitch(QString::fromLocal8Bit(argv[i]))) {
            argv[kept++] = argv[i];
        }
    }
    for (int i = kept; i < argc; ++i) {
        argv[i] = nullptr;
    }
    argc = kept;
#else
    static_cast<void>(argc);
    static_cast<void>(argv);
#endif
}

} // namespace ui::web
