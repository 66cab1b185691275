#include "support/qt/OffscreenTests.h"

#include <QtQml/qqmlextensionplugin.h>

// The site module is linked statically; this pulls its types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_Account_SitePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)

int main(int argc, char** argv)
{
    return testing_support::runOffscreenTests(argc, argv);
}
