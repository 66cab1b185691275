#pragma once

#include "ui/design/Palette.h"

#include <QByteArray>
#include <QImage>
#include <QQmlEngine>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace design {
class Theme;
}

namespace design::testing {

/// The theme a scene provides at its root, as a module root would.
struct SceneTheme {
    Palette palette = defaultPalette();
    bool reduced = false;
    bool glassFrost = false;
    QString titleLanguage = QStringLiteral("ko");
};

/// Renders a QML component offscreen with the software renderer, so widget tests can check
/// pixels and layout. The component's QML may import QtQuick and Scorvane.Design; its root
/// item is sized to the scene and sits under the theme, over the palette's background (the
/// software renderer grabs opaque frames).
class OffscreenScene {
public:
    OffscreenScene();
    ~OffscreenScene();
    OffscreenScene(const OffscreenScene&) = delete;
    OffscreenScene& operator=(const OffscreenScene&) = delete;

    /// Builds the component; false, with errors(), when it does not load.
    bool load(const QByteArray& qml, const SceneTheme& theme, QSize size);
    [[nodiscard]] QString errors() const { return errors_; }

    /// Draws a frame of the scene as it stands.
    [[nodiscard]] QImage render();

    [[nodiscard]] QQuickItem* root() const { return root_.get(); }
    /// The item named `objectName` anywhere in the scene, or null.
    [[nodiscard]] QQuickItem* item(const QString& objectName) const;
    /// An item's bounds in scene pixels; an empty rectangle when there is no such item.
    [[nodiscard]] QRectF boundsOf(const QString& objectName) const;
    /// The theme provided at the root, to change it mid-test.
    [[nodiscard]] Theme* theme() const;
    [[nodiscard]] QQmlEngine& engine() { return engine_; }

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> root_;
    QString errors_;
};

/// Loads `qml` in a fresh scene and renders one frame; an empty image when it does not load.
[[nodiscard]] QImage renderQml(const QByteArray& qml, const SceneTheme& theme, QSize size);

} // namespace design::testing
