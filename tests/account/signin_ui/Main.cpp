#include "support/qt/OffscreenTests.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

// The screens' module is linked statically; this pulls its types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_Account_SignInPlugin)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // The web engine must be set up before the application object exists.
    QtWebEngineQuick::initialize();
    return testing_support::runOffscreenTests(argc, argv);
}
