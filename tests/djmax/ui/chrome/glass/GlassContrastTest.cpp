#include "support/qt/GlassLook.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "support/qt/TextContrast.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/design/ThemePalette.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace djmax::ui {
namespace {

using testing_support::GlassLook;

using testing_support::textReadable;

/// The room's chrome over a tab page of one colour that offers a search, in a window of its own
/// drawn by whatever renderer the platform gives: the software one offscreen, OpenGL on a display.
class GlassScene {
public:
    GlassScene(QSize size, const design::Palette& palette, bool frost, const QString& pageColor)
    {
        QFile page(folder_.filePath(QStringLiteral("TabPage.qml")));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick\nimport Scorvane.Design\nRectangle {\n    property QtObject room\n"
                   "    readonly property QtObject searchState: QtObject { property string query }\n    color: "
            + (pageColor.isEmpty() ? QByteArray("Theme.palette.bg") : "'" + pageColor.toUtf8() + "'") + "\n}\n");
        page.close();

        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window_.resize(size);
        design::Theme* theme = design::Theme::of(window_.contentItem());
        theme->setPalette(design::ThemePalette(palette));
        theme->setGlassFrost(frost);
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nimport Scorvane.Djmax.Chrome\nRoomChrome {\n    tabPage: ({ url: '"
                + QUrl::fromLocalFile(page.fileName()).toEncoded()
                + "' })\n    searchState: tabPageItem && tabPageItem.searchState !== undefined ? "
                  "tabPageItem.searchState : null\n}\n",
            QUrl());
        if (component.isError()) {
            error_ = component.errorString();
            return;
        }
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (root_ == nullptr) {
            error_ = component.errorString();
            return;
        }
        root_->setParentItem(window_.contentItem());
        root_->setSize(size);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    [[nodiscard]] QQuickItem* root() const { return root_.get(); }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] QImage frame() { return window_.grabWindow(); }
    [[nodiscard]] bool software() const
    {
        return window_.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }

    /// The visible items named `name` under the visible item named `in`.
    [[nodiscard]] QList<QQuickItem*> shown(const char* in, const char* name) const
    {
        QQuickItem* holder = testing_support::findVisibleItem(root_.get(), QString::fromUtf8(in));
        return holder != nullptr ? testing_support::findVisibleItems(holder, QString::fromUtf8(name))
                                 : QList<QQuickItem*> {};
    }

private:
    QTemporaryDir folder_;
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
    QString error_;
};

QRect sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

struct Layout {
    const char* name;
    QSize size;
    /// The bar the window has: "bottomTabBar" or "sideNavigation".
    const char* bar;
};

struct Page {
    const char* name;
    /// The page's colour behind the glass; empty for the theme's background.
    const char* color;
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

void PrintTo(const Page& page, std::ostream* out)
{
    *out << page.name;
}

class GlassContrast : public testing::TestWithParam<std::tuple<Layout, GlassLook, Page>> { };

// The tab labels on the bar or the rail and the search field's placeholder on the dock stay
// readable (4.5:1 against the glass they stand on, measured in the drawn pixels) whatever the page
// beneath shows, on both themes and whichever renderer draws them.
TEST_P(GlassContrast, TheChromesTextStaysReadableOverAnyPage)
{
    const auto& [layout, look, page] = GetParam();
    GlassScene scene(
        layout.size, design::paletteFor(look.dark, look.accent, ""), look.frost, QString::fromUtf8(page.color));
    ASSERT_NE(scene.root(), nullptr) << scene.error().toStdString();
    RecordProperty("renderer", scene.software() ? "software" : "hardware");
    const QImage frame = scene.frame();
    ASSERT_FALSE(frame.isNull());

    const QList<QQuickItem*> labels = scene.shown(layout.bar, "tabLabel");
    ASSERT_EQ(labels.size(), 5);
    for (const QQuickItem* label : labels) {
        EXPECT_TRUE(textReadable(frame, sceneRect(label))) << label->property("text").toString().toStdString();
    }
    const QList<QQuickItem*> field = scene.shown("searchDock", "searchField");
    ASSERT_EQ(field.size(), 1);
    EXPECT_TRUE(textReadable(frame, sceneRect(field.front()))) << "search field";

    testing_support::keepRender(frame,
        QStringLiteral("glass-%1-%2-%3-%4.png")
            .arg(QString::fromUtf8(scene.software() ? "software" : "hardware"), QString::fromUtf8(layout.name),
                QString::fromUtf8(look.name), QString::fromUtf8(page.name)));
}

INSTANTIATE_TEST_SUITE_P(Chrome, GlassContrast,
    testing::Combine(testing::Values(Layout { "bottom", QSize(400, 800), "bottomTabBar" },
                         Layout { "rail", QSize(1000, 470), "sideNavigation" }),
        testing::Values(GlassLook { "dark_silver", true, "silver", false },
            GlassLook { "light_silver", false, "silver", false }, GlassLook { "dark_gold", true, "gold", false },
            GlassLook { "light_gold", false, "gold", false }, GlassLook { "dark_frosted", true, "silver", true },
            GlassLook { "light_frosted", false, "gold", true }),
        testing::Values(Page { "plain", "" }, Page { "black", "#000000" }, Page { "white", "#ffffff" },
            Page { "grey", "#808080" })),
    [](const testing::TestParamInfo<std::tuple<Layout, GlassLook, Page>>& param) {
        return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name + "_"
            + std::get<2>(param.param).name;
    });

} // namespace
} // namespace djmax::ui
