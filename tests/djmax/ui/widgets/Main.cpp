#include "support/qt/OffscreenTests.h"

#include <QtQml/qqmlextensionplugin.h>

// The widgets' module is linked statically; this pulls its types and QML files in (the harness
// pulls in the design module's).
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_WidgetsPlugin)

int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
