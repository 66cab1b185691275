#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked statically; these pull their types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)

// Views and image providers need an application object; the tests run without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
