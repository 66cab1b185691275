#include "account/AccountHttp.h"
#include "app/Application.h"
#include "app/ApplicationPublicChecks.h"
#include "app/DesktopAppearance.h"
#include "app/DesktopWake.h"
#include "app/ExportSetup.h"
#include "app/HeadlessNotice.h"
#include "app/ImageLoaderSetup.h"
#include "app/JacketImages.h"
#include "app/LaunchSequence.h"
#include "app/LoadedLibraries.h"
#include "app/MainViewController.h"
#include "app/PlatformUiFeed.h"
#include "app/RoomMount.h"
#include "app/SelfTest.h"
#include "app/SingleInstance.h"
#include "app/StartupMilestones.h"
#include "core/ApplicationIdentity.h"
#include "core/async/Dispatchers.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/desktop/DesktopKeychainStore.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/steam/SteamServices.h"
#include "djmax/data/steam/desktop/DesktopNotificationCenter.h"
#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/widgets/DjmaxWidgets.h"
#include "osu/data/OsuSite.h"
#include "osu/online/OfficialImages.h"
#include "osu/preview/PreviewMirrors.h"
#include "ui/cards/page/CardBackgroundFiles.h"
#include "ui/design/PlatformUi.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"
#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/PhotoPicker.h"
#include "ui/web/DeveloperTools.h"
#include "ui/web/LateWebEngine.h"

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
#include <string>

Q_IMPORT_QML_PLUGIN(Scorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_HubPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_FortunePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_B100Plugin)
Q_IMPORT_QML_PLUGIN(Scorvane_SteamPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_ChromePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_RoomPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_MinePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ToolsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_CardPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ToolboxPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_PreviewPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_ScoresPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_SharePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_SignInPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Djmax_ContextPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Account_PersonalPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_OnlinePlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ProfileCardPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(Scorvane_Osu_ScoresPlugin)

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

/// What the app is made of beyond its window and the controller, built once the launch screen is on
/// screen: the shipped files, the image loaders, the screens' services, the keychain and the
/// notifications, which the application behind the root is made of. Members are made in the order
/// they use each other and go in reverse, after the controller with its engine and application.
struct Composition {
    Composition(QQmlEngine& engine, app::SingleInstance* instance);

    /// The application over these, for the controller's first root.
    [[nodiscard]] std::unique_ptr<app::Application> makeApplication();

    QQmlEngine& engine;
    images::ImageLoaders& imageLoaders;
    // Shared with the widgets' reads, which keep it while they run.
    std::shared_ptr<const djmax::DirectoryResourceRoot> resources;
    // Read once: a malformed override stops the start with its name rather than a later refresh.
    std::string archiveBase;
    std::string accountBase;
    djmax::SteamEndpoints steamEndpoints;
    ui::DesktopFileChooser fileChooser;
    // Card backgrounds are picked like photos, at most 2880 pixels on their longer side.
    ui::PhotoPicker backgroundPicker;
    core::DesktopKeychainStore keychain;
    std::shared_ptr<djmax::DesktopNotificationCenter> notifications;
};

// Jacket loads cancelled at exit can still be running on workers when main returns, and they use the
// loaders: those live as long as the process, never destroyed, held where leak checkers see them.
images::ImageLoaders& processImageLoaders()
{
    static images::ImageLoaders* const loaders = new images::ImageLoaders(&app::defaultImageLoader);
    return *loaders;
}

Composition::Composition(QQmlEngine& qmlEngine, app::SingleInstance* instance)
    : engine(qmlEngine)
    , imageLoaders(processImageLoaders())
    , resources(std::make_shared<const djmax::DirectoryResourceRoot>(djmax::DirectoryResourceRoot::defaultDirectory()))
    , archiveBase(djmax::archiveBaseUrl())
    , accountBase(account::accountServiceBaseUrl())
    , steamEndpoints(djmax::SteamEndpoints::fromBuild())
    , fileChooser(QDBusConnection::sessionBus(), ui::DesktopFileChooser::portalService(), &qmlEngine)
    , backgroundPicker(fileChooser, 2880, {})
    , notifications(std::make_shared<djmax::DesktopNotificationCenter>(
          QDBusConnection::sessionBus(), core::systemClock(), [] { return core::text::Zone::device(); },
          QGuiApplication::applicationDisplayName()))
{
    // Checked at the start, so a malformed override stops it here rather than at the first download.
    static_cast<void>(osu::OsuSite::fromEnvironment());
    static_cast<void>(osu::preview::PreviewMirrors::fromEnvironment());
    static_cast<void>(osu::online::OfficialImages::fromEnvironment());

    app::installJacketImages(engine, imageLoaders, &reportEscapedFailure);
    design::PlatformUi* platform = design::PlatformUi::of(engine);
    platform->setAppIcon(app::appIconSource(resources->directory()));
    if (!platform->appIcon().isEmpty()) {
        QGuiApplication::setWindowIcon(QIcon(platform->appIcon().toLocalFile()));
    }

    djmax::ui::DjmaxWidgets* widgets = djmax::ui::DjmaxWidgets::of(engine);
    widgets->setArchiveBaseUrl(QString::fromStdString(archiveBase));
    widgets->setResources(resources);
    app::RoomMount::Supplies supplies;
    // The room preloads jackets as the jacket widget loads them; a tiny decode keeps them off the memory budget.
    supplies.archiveBase = archiveBase;
    supplies.fetchJacket
        = [this](const std::string& address) { return !imageLoaders.get()->load(address, QSize(16, 16)).isNull(); };
    app::RoomScreenServices& screenServices = supplies.screens;
    screenServices.b100 = djmax::ui::B100Export::Environment {
        [services = app::exportServices(imageLoaders, &reportEscapedFailure)](
            ui::B100PlatformOptions options) { return ui::rememberB100Platform(services, std::move(options)); },
        resources, djmax::ui::b100ShareDirectory(), {}
    };
    try {
        djmax::ui::DjmaxCardEditor::Environment card;
        card.resources = resources;
        card.makePlatform
            = [services = app::exportServices(imageLoaders, &reportEscapedFailure)](
                  ui::B100PlatformOptions options) { return ui::rememberB100Platform(services, std::move(options)); };
        card.openPicker = [this](cards::CardBackground::OnPicked onPicked) {
            backgroundPicker.setOnPicked(std::move(onPicked));
            backgroundPicker.open();
        };
        card.backgroundFolder = cards::CardBackgroundFiles::standardFolder();
        // The osu! profile card keeps its backgrounds beside the player card's, under keys of its own.
        screenServices.osuCard
            = osu::ui::ProfileCardEnvironment { card.makePlatform, card.openPicker, card.backgroundFolder };
        screenServices.card = std::move(card);
    } catch (const std::exception& failure) {
        // Without the app data folder there is nowhere to keep backgrounds: the room has no card.
        qWarning("The player card is unavailable: %s", failure.what());
    }
    if (instance != nullptr) {
        supplies.openRequests = &instance->openRequests();
    }
    supplies.publicChecks = &app::applicationPublicChecks;
    supplies.fileChooser = &fileChooser;
    supplies.osuScreens = &app::applicationOsuScreens;
    app::RoomMount::of(engine)->supply(std::move(supplies));
}

std::unique_ptr<app::Application> Composition::makeApplication()
{
    return std::make_unique<app::Application>(
        app::Application::Environment { core::systemClock(), &reportEscapedFailure, imageLoaders, &app::newImageLoader,
            keychain, *resources, [this] { return djmax::ArchiveApi(djmax::archiveHttpClient(), archiveBase); },
            [this] { return account::AccountHttp(account::accountHttpClient(), accountBase); },
            [this] { return djmax::steamServices(steamEndpoints, core::systemClock()); }, notifications,
            core::Dispatchers::mainImmediate() });
}

} // namespace

int main(int argc, char** argv)
{
    // The check listens before the application object exists: what that prints while it starts
    // (a missing runtime directory, a platform plugin's complaint) counts like any other warning.
    const bool selfTest = app::SelfTest::requested(argc, argv);
    std::optional<app::SelfTest> check;
    if (selfTest) {
        check.emplace();
    }

    // The web engine loads with the first page that needs it (Scorvane.Web.Engine); what it requires
    // of the process is settled before the application object. A release build opens no developer
    // tools to anyone.
    ui::web::closeDeveloperTools(argc, argv);
    ui::web::prepareLateWebEngine();
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Scorvane"));
    const QStringList arguments = QCoreApplication::arguments();

    // A second start raises the first one's window and ends. The self-test always runs on its own.
    std::optional<app::SingleInstance> instance;
    if (!selfTest) {
        instance.emplace(QDBusConnection::sessionBus(),
            QString::fromStdString(core::ApplicationIdentity::fromContext().packageName));
        if (instance->claim() == app::SingleInstance::Role::Secondary) {
            return 0;
        }
    }

    core::QtMainDispatcher mainDispatcher;
    core::ScopedMainDispatcher installedMain(mainDispatcher);

    // What the application is made of: declared before the controller, so it goes after the
    // application that uses it.
    std::unique_ptr<Composition> composition;
    // The root's engine and the application behind it; the engine and every QML object go before
    // the application.
    app::MainViewController controller([&composition] { return composition->makeApplication(); });
    QQmlEngine& engine = controller.engine();
    // The modules loaded late are files beside the executable's build, below the built-in ones.
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" SCORVANE_LATE_QML_DIR_FROM_APP));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    design::PlatformUi* platform = design::PlatformUi::of(engine);
    platform->setFailureHandler(&reportEscapedFailure);
    app::DesktopAppearance appearance(QDBusConnection::sessionBus(), app::DesktopAppearance::portalService());
    app::followDesktop(appearance, *platform);
    // A machine that slept across midnight brings yesterday's fortune back: the card checks again.
    app::DesktopWake wake(QDBusConnection::systemBus(), app::DesktopWake::logindService());
    QObject::connect(&wake, &app::DesktopWake::woke, platform, &design::PlatformUi::notifyWoke);

    // Declared after the controller, so the window and the root's QML objects go first.
    QQuickView view(&engine, nullptr);
    view.resize(1100, 760);
    if (arguments.contains(QStringLiteral("--report-first-frame"))) {
        // For bench/startup.sh, which times the process from its start to each line.
        new app::StartupMilestones(view, [](const QString& line) {
            std::fputs(qUtf8Printable(line + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        });
    }
    app::LaunchSequence launch(view, [&](QQuickView& shown) {
        composition = std::make_unique<Composition>(engine, instance ? &*instance : nullptr);
        controller.showRoot(shown);
    });
    QObject::connect(&launch, &app::LaunchSequence::failed, &launch, [] { QCoreApplication::exit(1); });
    if (selfTest) {
        QObject::connect(&launch, &app::LaunchSequence::firstFrameShown, &launch, [&check] {
            check->reportLoaded(app::heavyParts(app::loadedLibraries()), QStringLiteral("at the first frame"));
        });
        QObject::connect(&launch, &app::LaunchSequence::finished, &launch,
            [&qtApp] { QTimer::singleShot(app::SelfTest::kRunMillis, &qtApp, &QCoreApplication::quit); });
    }
    if (instance) {
        QObject::connect(instance.operator->(), &app::SingleInstance::activated, &view, [&view] {
            view.show();
            view.raise();
            view.requestActivate();
        });
    }
    launch.start();
    if (const QString notice = app::headlessNotice(QGuiApplication::platformName(), selfTest); !notice.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(notice));
    }

    const int exitCode = QGuiApplication::exec();
    if (selfTest) {
        check->reportLoaded(app::heavyParts(app::loadedLibraries(), true), QStringLiteral("while the app ran"));
        return check->verdict(
            exitCode == 0 && launch.built() && view.status() == QQuickView::Ready && view.rootObject() != nullptr);
    }
    return exitCode;
}
