#pragma once

#include "support/qt/QuickFind.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <cmath>

namespace design::testing {

/// The two themes every widget is rendered on.
enum class Shade { Dark, Light };

inline const char* shadeName(const ::testing::TestParamInfo<Shade>& info)
{
    return info.param == Shade::Dark ? "Dark" : "Light";
}

inline SceneTheme sceneTheme(Shade shade, bool reduced = false)
{
    SceneTheme theme;
    theme.palette = paletteFor(shade == Shade::Dark, "silver", "");
    theme.reduced = reduced;
    return theme;
}

/// A scene whose QML imports QtQuick, QtQuick.Layouts and Scorvane.Design, loaded or failing
/// the test.
inline bool loadWidget(
    OffscreenScene& scene, const QByteArray& body, const SceneTheme& theme, QSize size = { 360, 400 })
{
    const QByteArray qml = QByteArray("import QtQuick\nimport QtQuick.Layouts\nimport Scorvane.Design\n") + body;
    const bool loaded = scene.load(qml, theme, size);
    EXPECT_TRUE(loaded) << scene.errors().toStdString();
    return loaded;
}

/// Every item named `objectName` below `from` (not `from` itself) in the visual tree, which also
/// reaches the delegates of repeaters and loaders, appended to `found` in tree order.
inline void collectItems(QQuickItem* from, const QString& objectName, QList<QQuickItem*>& found)
{
    const QList<QQuickItem*> children = from->childItems();
    for (QQuickItem* child : children) {
        found.append(testing_support::findItems(child, objectName));
    }
}

/// Every item named `objectName` in the scene, in tree order.
inline QList<QQuickItem*> itemsNamed(const OffscreenScene& scene, const char* objectName)
{
    return testing_support::findItems(scene.root(), QString::fromUtf8(objectName));
}

/// The first item named `objectName`, or null.
inline QQuickItem* itemNamed(const OffscreenScene& scene, const char* objectName)
{
    return testing_support::findItem(scene.root(), QString::fromUtf8(objectName));
}

/// An item's bounds in scene pixels once layouts have settled (they settle before a frame is
/// drawn); an empty rectangle when there is no such item.
inline QRectF bounds(OffscreenScene& scene, const char* objectName)
{
    (void)scene.render();
    const QQuickItem* found = itemNamed(scene, objectName);
    return found == nullptr ? QRectF() : found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
}

/// Lets layouts settle, as they do before a frame is drawn.
inline void settle(OffscreenScene& scene)
{
    (void)scene.render();
}

/// An attached property of the item named `objectName`, such as "Accessible.name".
inline QVariant attachedOf(const OffscreenScene& scene, const char* objectName, const char* property)
{
    QQuickItem* found = itemNamed(scene, objectName);
    return found == nullptr ? QVariant() : QQmlProperty::read(found, QString::fromUtf8(property), qmlContext(found));
}

/// A property of the item named `objectName`, or an invalid value when there is none.
inline QVariant propertyOf(const OffscreenScene& scene, const char* objectName, const char* property)
{
    const QQuickItem* found = itemNamed(scene, objectName);
    return found == nullptr ? QVariant() : found->property(property);
}

inline QString textOf(const OffscreenScene& scene, const char* objectName)
{
    return propertyOf(scene, objectName, "text").toString();
}

inline QColor qcolor(motion::Color color)
{
    return QColor::fromRgba(color.argb);
}

/// `color` at `alpha` drawn over the opaque `background`.
inline QRgb over(motion::Color background, motion::Color color, double alpha)
{
    const auto mix
        = [alpha](int back, int front) { return static_cast<int>(std::lround(back + (front - back) * alpha)); };
    return qRgb(mix(background.red(), color.red()), mix(background.green(), color.green()),
        mix(background.blue(), color.blue()));
}

/// Whether two colours differ by at most `tolerance` in every channel.
inline bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

/// Whether some pixel of `area` is near `color`.
inline bool anyPixelNear(const QImage& image, const QRect& area, QRgb color, int tolerance = 3)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixel(x, y), color, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace design::testing
