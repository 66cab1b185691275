#include "support/qt/OffscreenTests.h"

#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked statically; these pull their types and files in (the design module
// comes with the offscreen scene).
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_SteamPlugin)

int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
