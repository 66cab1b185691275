#pragma once

#include "ui/design/harness/ManualAnimationDriver.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace design::testing {

/// A fixture for QML types that move on the animation clock: builds them from a snippet that may
/// use QtQuick and Scorvane.Design, and steps the clock by hand one frame at a time.
class ClockedQml : public ::testing::Test {
protected:
    /// The snippet's root object as a `T`, or null (failing the test) when it does not build.
    template <typename T> std::unique_ptr<T> fromQml(const QByteArray& qml)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Scorvane.Design\n" + qml, QUrl(QStringLiteral("qrc:/Clocked.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return std::unique_ptr<T>(qobject_cast<T*>(object.release()));
    }

    /// Steps the clock in frames of `frameMs` until `ms` have passed.
    void run(int ms, int frameMs = 10)
    {
        for (int passed = 0; passed < ms; passed += frameMs) {
            clock.advanceBy(frameMs);
        }
    }

    ManualAnimationDriver clock;
    QQmlEngine engine;
};

} // namespace design::testing
