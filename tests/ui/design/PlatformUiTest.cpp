#include "ui/design/PlatformUi.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace design {
namespace {

// The shell fills the platform's answers before it loads any QML, as the app does.
TEST(PlatformUiOfAnEngine, IsTheSingletonThatQmlReadsEvenWhenFilledBeforeAnyImport)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    PlatformUi* filled = PlatformUi::of(engine);
    filled->setSystemDark(true);

    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Scorvane.Design\nQtObject { property var platform: PlatformUi; "
                      "property bool dark: PlatformUi.systemDark }",
        QUrl(QStringLiteral("qrc:/Platform.qml")));
    const std::unique_ptr<QObject> reader(component.create());
    ASSERT_TRUE(reader) << component.errorString().toStdString();
    EXPECT_EQ(reader->property("platform").value<QObject*>(), filled);
    EXPECT_TRUE(reader->property("dark").toBool());
    EXPECT_EQ(PlatformUi::of(engine), filled);

    QQmlEngine other;
    EXPECT_NE(PlatformUi::of(other), filled) << "each engine has its own";
}

} // namespace
} // namespace design
