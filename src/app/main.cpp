#include "app/DesktopAppearance.h"
#include "app/DjmaxApplication.h"
#include "app/ImageLoaderSetup.h"
#include "app/ImageLoaders.h"
#include "app/JacketImages.h"
#include "app/MainViewController.h"
#include "app/PlatformUiFeed.h"
#include "app/SelfTest.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/desktop/DesktopKeychainStore.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/design/PlatformUi.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Scorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_B100Plugin)

namespace {

// A failure that escapes a task is a fault of the app; it is reported, and the self-test fails on it.
void reportEscapedFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& escaped) {
        qWarning("A task failed: %s", escaped.what());
    } catch (...) {
        qWarning("A task failed");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Scorvane"));
    const QStringList arguments = QCoreApplication::arguments();
    const bool selfTest = arguments.contains(QStringLiteral("--self-test"));
    std::optional<app::SelfTest> check;
    if (selfTest) {
        check.emplace();
    }

    core::QtMainDispatcher mainDispatcher;
    core::ScopedMainDispatcher installedMain(mainDispatcher);
    // Jacket loads cancelled at exit can still be running on workers when main returns, and they use the
    // loaders: those live as long as the process.
    app::ImageLoaders& imageLoaders = *new app::ImageLoaders(&app::defaultImageLoader);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    app::installJacketImages(engine, imageLoaders, &reportEscapedFailure);

    djmax::ui::PlatformUi* platform = djmax::ui::PlatformUi::of(engine);
    platform->setFailureHandler(&reportEscapedFailure);
    app::DesktopAppearance appearance(QDBusConnection::sessionBus(), app::DesktopAppearance::portalService());
    app::followDesktop(appearance, *platform);
    platform->setAppIcon(app::appIconSource(djmax::DirectoryResourceRoot::defaultDirectory()));
    if (!platform->appIcon().isEmpty()) {
        QGuiApplication::setWindowIcon(QIcon(platform->appIcon().toLocalFile()));
    }

    core::DesktopKeychainStore keychain;
    const djmax::DirectoryResourceRoot resources(djmax::DirectoryResourceRoot::defaultDirectory());
    app::MainViewController controller(engine, [&] {
        return std::make_unique<app::DjmaxApplication>(app::DjmaxApplication::Environment { core::systemClock(),
            &reportEscapedFailure, imageLoaders, &app::newImageLoader, keychain, resources,
            [] { return djmax::ArchiveApi(djmax::archiveHttpClient(), std::string(djmax::ARCHIVE_BASE_URL)); } });
    });
    const std::unique_ptr<QQuickView> view = controller.makeRootView();
    view->resize(1100, 760);
    if (arguments.contains(QStringLiteral("--report-first-frame"))) {
        // For bench/startup.sh, which times the process from its start to this line.
        QObject::connect(
            view.get(), &QQuickWindow::frameSwapped, view.get(),
            [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
            },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    }
    view->show();

    if (selfTest) {
        QTimer::singleShot(app::SelfTest::kRunMillis, &qtApp, &QCoreApplication::quit);
        QGuiApplication::exec();
        return check->verdict(view->status() == QQuickView::Ready && view->rootObject() != nullptr);
    }
    return QGuiApplication::exec();
}
