#include "support/qt/GlassLook.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/design/ThemePalette.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace djmax::ui {
namespace {

using testing_support::GlassLook;

using testing_support::textReadable;

/// A piece of glass over a backdrop of one colour, with a line in each colour texts on glass
/// take, drawn by whatever renderer the platform gives (on a display the glass refracts).
class GlassOverContent : public testing::TestWithParam<std::tuple<GlassLook, const char*>> { };

TEST_P(GlassOverContent, ItsTextsReadOverWhateverLiesBehind)
{
    const auto& [look, content] = GetParam();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(360, 200);
    design::Theme* theme = design::Theme::of(window.contentItem());
    theme->setPalette(design::ThemePalette(design::paletteFor(look.dark, look.accent, "")));
    theme->setGlassFrost(look.frost);
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Scorvane.Design\nItem {\n    width: 360; height: 200\n"
                                 "    Rectangle { id: page; anchors.fill: parent; color: '")
            + content
            + "' }\n"
              "    Glass {\n        x: 20; y: 60; width: 320; height: 68\n        backdrop: page\n"
              "        Column {\n            x: 24; y: 8\n"
              "            Text { objectName: 'line'; text: '首页 成绩 工具箱'; color: Theme.palette.muted;"
              " font.pixelSize: 13; renderType: Text.NativeRendering }\n"
              "            Text { objectName: 'line'; text: '我的 曲库'; color: Theme.palette.ink;"
              " font.pixelSize: 13; renderType: Text.NativeRendering }\n"
              "            Text { objectName: 'line'; text: '曲名 / 作曲家'; color: Theme.palette.text;"
              " font.pixelSize: 13; renderType: Text.NativeRendering }\n"
              "        }\n    }\n}\n",
        QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RecordProperty("renderer",
        window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware");
    const QImage frame = window.grabWindow();
    ASSERT_FALSE(frame.isNull());
    int lines = 0;
    for (const QQuickItem* item : root->findChildren<QQuickItem*>(QStringLiteral("line"))) {
        ++lines;
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        EXPECT_TRUE(textReadable(frame, box)) << item->property("text").toString().toStdString();
    }
    EXPECT_EQ(lines, 3);
}

INSTANTIATE_TEST_SUITE_P(Glass, GlassOverContent,
    testing::Combine(
        testing::Values(GlassLook { "dark_silver", true, "silver", false },
            GlassLook { "light_silver", false, "silver", false }, GlassLook { "dark_gold", true, "gold", false },
            GlassLook { "light_gold", false, "gold", false }, GlassLook { "dark_frosted", true, "pink", true },
            GlassLook { "light_frosted", false, "pink", true }),
        testing::Values("#000000", "#ffffff", "#1a1f2e", "#808080", "#e8c6d9")),
    [](const testing::TestParamInfo<std::tuple<GlassLook, const char*>>& param) {
        return std::string(std::get<0>(param.param).name) + "_" + std::string(std::get<1>(param.param)).substr(1);
    });

} // namespace
} // namespace djmax::ui
