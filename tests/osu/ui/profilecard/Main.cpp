#include "support/qt/OffscreenTests.h"

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked statically; these pull their types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ProfileCardPlugin)

int main(int argc, char** argv)
{
    // Every window of the run draws with the software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return testing_support::runOffscreenTests(argc, argv);
}
