#include "account/ui/signin/DesktopExportSaveChooser.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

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

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

TEST(DesktopExportSaveChooser, OpensInTheDocumentsFolderOnlyWhereItExists)
{
    testing_support::TempDir root;
    const QString home = QString::fromStdString(root.path().string());
    HomeFolder folders(home);
    EXPECT_EQ(QDir(DesktopExportSaveChooser::startFolder()), QDir(home));

    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(QDir(DesktopExportSaveChooser::startFolder()), QDir(home + QStringLiteral("/Documents")));
}

} // namespace
} // namespace account::ui::test
