#include "support/qt/OffscreenTests.h"

#include "ui/web/LateWebEngine.h"

#include <QtQml/qqmlextensionplugin.h>

// The site module is linked statically; this pulls its types and files in.
Q_IMPORT_QML_PLUGIN(Scorvane_Account_SitePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // As in the app: the web engine comes with the page's web view, through the module
    // Scorvane.Web.Engine that the build keeps beside the other modules' files.
    ui::web::prepareLateWebEngine();
    qputenv("QML_IMPORT_PATH", SCORVANE_LATE_QML_DIR);
    return testing_support::runOffscreenTests(argc, argv);
}
