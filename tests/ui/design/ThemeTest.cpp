/*
 * Checks that the attached Theme passes values down the item tree, that a subtree can override
 * some of them, and that they have defaults when nothing provides them. The ThemeLocals cases
 * share one tree in which "provider" sets a palette and a title language between "inheriting" and
 * "below"; QML properties on those items copy what Theme gives them, and read() fetches the
 * copies. Cases then change the root, drop an override or move an item, and look at which copies
 * follow.
 */
#include "ui/design/Theme.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// A null object gives an invalid QVariant, which converts to an invalid colour or an empty string,
// so a missing item fails the comparison with an expected value instead of crashing.
QVariant read(const QObject* object, const char* property)
{
    return object == nullptr ? QVariant() : object->property(property);
}

// fromRgba() takes alpha from the top byte, so it is set to opaque here: 0xF3F5FA becomes
// 0xFFF3F5FA. Without it the colour would be fully transparent and equal no opaque one.
QColor rgb(std::uint32_t value)
{
    return QColor::fromRgba(0xFF000000u | value);
}

// The provider leaves reduced and glassFrost unset, so "below" can show both an overridden value
// and one that comes through from the root.
constexpr const char* kTree = R"(
import QtQuick
import Scorvane.Design

Item {
    Item {
        objectName: "inheriting"
        property color bg: Theme.palette.bg
        property bool reduced: Theme.reduced
        property string language: Theme.titleLanguage

        Item {
            objectName: "provider"
            Theme.palette: Design.paletteFor(true, "gold", "")
            Theme.titleLanguage: "en"

            Item {
                objectName: "below"
                property color ink: Theme.palette.ink
                property bool reduced: Theme.reduced
                property bool frost: Theme.glassFrost
                property string language: Theme.titleLanguage
            }
        }
    }
}
)";

class ThemeLocals : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneTheme theme;
        theme.palette = paletteFor(false, "pink", "");
        theme.reduced = true;
        // A fatal failure in SetUp() makes Google Test skip the body, so no case runs on a tree
        // that did not load.
        ASSERT_TRUE(scene.load(kTree, theme, { 100, 100 })) << scene.errors().toStdString();
    }

    OffscreenScene scene;
};

TEST_F(ThemeLocals, ReachEverythingBelowTheProvider)
{
    const QQuickItem* inheriting = scene.item(QStringLiteral("inheriting"));
    EXPECT_EQ(read(inheriting, "bg").value<QColor>(), rgb(0xF3F5FA));
    EXPECT_EQ(read(inheriting, "reduced").toBool(), true);
    // The scene's theme names no language here, so this is the default.
    EXPECT_EQ(read(inheriting, "language").toString(), QStringLiteral("ko"));
}

TEST_F(ThemeLocals, ASubtreeOverridesOnlyWhatItProvides)
{
    const QQuickItem* below = scene.item(QStringLiteral("below"));
    // The ink is the provider's gold; reduced is true only at the root, so it must have passed the
    // provider.
    EXPECT_EQ(read(below, "ink").value<QColor>(), rgb(0xEDC04C));
    EXPECT_EQ(read(below, "language").toString(), QStringLiteral("en"));
    EXPECT_EQ(read(below, "reduced").toBool(), true);
    EXPECT_EQ(read(below, "frost").toBool(), false);
}

TEST_F(ThemeLocals, ChangesAtTheRootFlowDownPastNoOverride)
{
    // The root turns from light pink to dark silver. "inheriting" takes the new background, while
    // "below" keeps the gold ink and still receives the new reduced value.
    scene.theme()->setPalette(ThemePalette(paletteFor(true, "silver", "")));
    scene.theme()->setReduced(false);
    EXPECT_EQ(read(scene.item(QStringLiteral("inheriting")), "bg").value<QColor>(), rgb(0x050505));
    EXPECT_EQ(read(scene.item(QStringLiteral("below")), "reduced").toBool(), false);
    EXPECT_EQ(read(scene.item(QStringLiteral("below")), "ink").value<QColor>(), rgb(0xEDC04C));
}

TEST_F(ThemeLocals, ResettingAnOverrideInheritsAgain)
{
    // Resetting removes the override rather than storing a default, so "below" falls back to the
    // pink ink of the root.
    Theme::of(scene.item(QStringLiteral("provider")))->resetPalette();
    EXPECT_EQ(read(scene.item(QStringLiteral("below")), "ink").value<QColor>(), rgb(0x9F3259));
}

TEST_F(ThemeLocals, AMovedItemTakesItsNewParentsValues)
{
    QQuickItem* below = scene.item(QStringLiteral("below"));
    // This changes the visual parent, not the QObject owner, so the values follow the visual tree.
    // Both overrides of the provider stop applying at once.
    below->setParentItem(scene.item(QStringLiteral("inheriting")));
    EXPECT_EQ(read(below, "language").toString(), QStringLiteral("ko"));
    EXPECT_EQ(read(below, "ink").value<QColor>(), rgb(0x9F3259));
}

TEST_F(ThemeLocals, CppAndQmlShareOneAttachedTheme)
{
    QQuickItem* inheriting = scene.item(QStringLiteral("inheriting"));
    // The binding in QML sees the value set from C++, which shows both sides hold the same object.
    // "below" keeps "en", as its provider stands nearer.
    Theme::of(inheriting)->setTitleLanguage(QStringLiteral("ja"));
    EXPECT_EQ(read(inheriting, "language").toString(), QStringLiteral("ja"));
    EXPECT_EQ(read(scene.item(QStringLiteral("below")), "language").toString(), QStringLiteral("en"));
}

TEST(ThemeDefaults, HoldWithoutAnyProvider)
{
    QQmlEngine engine;
    // A bare engine without the scene harness needs the path to find the Scorvane.Design module.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Scorvane.Design
Item {
    property color bg: Theme.palette.bg
    property color ink: Theme.palette.ink
    property bool dark: Theme.palette.dark
    property bool reduced: Theme.reduced
    property bool frost: Theme.glassFrost
    property string language: Theme.titleLanguage
    property bool hasResources: Theme.resources !== undefined
}
)",
        QUrl(QStringLiteral("qrc:/ThemeDefaults.qml")));
    // create() hands ownership to the caller. Declared after the engine, the item is destroyed
    // before it.
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(read(item.get(), "bg").value<QColor>(), rgb(0x050505));
    EXPECT_EQ(read(item.get(), "ink").value<QColor>(), rgb(0xD8DFEC));
    EXPECT_TRUE(read(item.get(), "dark").toBool());
    EXPECT_FALSE(read(item.get(), "reduced").toBool());
    EXPECT_FALSE(read(item.get(), "frost").toBool());
    EXPECT_EQ(read(item.get(), "language").toString(), QStringLiteral("ko"));
    EXPECT_FALSE(read(item.get(), "hasResources").toBool());
}

TEST(ThemePopups, ContentSeesTheSubtreeThatDeclaresThePopup)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(R"(
import QtQuick
import QtQuick.Controls
import Scorvane.Design
Item {
    Item {
        Theme.titleLanguage: "ja"
        Popup {
            objectName: "popup"
            Item { objectName: "inPopup"; property string language: Theme.titleLanguage }
        }
    }
}
)",
        SceneTheme {}, { 200, 200 }))
        << scene.errors().toStdString();
    // A Popup is a QObject but not an Item, so it is searched for as a plain QObject.
    QObject* popup = scene.root()->findChild<QObject*>(QStringLiteral("popup"));
    ASSERT_NE(popup, nullptr);
    // An open popup's content is shown in the window's overlay, outside the declaring item's
    // visual subtree. The language must still come from where the popup was declared, "ja" and not
    // the default.
    QMetaObject::invokeMethod(popup, "open");
    EXPECT_EQ(read(scene.root()->findChild<QObject*>(QStringLiteral("inPopup")), "language").toString(),
        QStringLiteral("ja"));
}

} // namespace
} // namespace design
