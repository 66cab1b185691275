#include "support/qt/OffscreenTests.h"

#include <QtQml/qqmlextensionplugin.h>

// The lobby module is linked statically; this pulls its types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_Account_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)

int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
