#include "account/ui/signin/DesktopExportSaveChooser.h"

#include "ui/platform/FileChooserController.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace account::ui::test {
namespace {

/// Points the home and settings folders at `home` while it lives.
class HomeFolder {
public:
    explicit HomeFolder(const QString& home)
        : oldHome_(qgetenv("HOME"))
        , oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    }
    ~HomeFolder()
    {
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

// Without a portal the export goes through the app's own chooser in save mode: it says "保存",
// offers the archive's name and opens in the documents folder, or the home folder without one. The
// second opens while the first still plays its exit.
TEST(DesktopExportSaveChooser, WithoutAPortalSavesThroughTheAppsChooserInTheDocumentsFolder)
{
    testing_support::TempDir root;
    const QString home = QString::fromStdString(root.path().string());
    HomeFolder folders(home);
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    DesktopExportSaveChooser chooser(&engine, QDBusConnection(QStringLiteral("no-session-bus")));
    for (const QString& expected : { home, home + QStringLiteral("/Documents") }) {
        std::optional<std::optional<QString>> answer;
        chooser.chooseDestination(&window, QStringLiteral("scorvane-account-export.zip"),
            [&](std::optional<QString> path) { answer.emplace(std::move(path)); });
        ::ui::FileChooserController* shown = nullptr;
        ASSERT_TRUE(testing_support::pumpUntil([&] {
            // The first one's item may still be there, playing its exit.
            for (QQuickItem* item : window.contentItem()->childItems()) {
                auto* controller = item->findChild<::ui::FileChooserController*>();
                if (controller != nullptr && controller->canAccept()) {
                    shown = controller;
                }
            }
            return shown != nullptr;
        }));
        EXPECT_TRUE(shown->saving());
        EXPECT_EQ(shown->acceptLabel(), QStringLiteral("保存"));
        EXPECT_EQ(shown->title(), QStringLiteral("导出我的数据"));
        EXPECT_EQ(QDir(shown->folder()), QDir(expected));
        EXPECT_EQ(shown->fileName(), QStringLiteral("scorvane-account-export.zip"));
        shown->accept();
        ASSERT_TRUE(testing_support::pumpUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, QDir(expected).filePath(QStringLiteral("scorvane-account-export.zip")));
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Documents")));
    }
}

} // namespace
} // namespace account::ui::test
