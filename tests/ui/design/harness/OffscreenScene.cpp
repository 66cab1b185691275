#include "ui/design/harness/OffscreenScene.h"

#include "ui/design/QtColor.h"
#include "ui/design/Theme.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// The design module is linked statically; this pulls its plugin (types and QML files) in.
Q_IMPORT_QML_PLUGIN(Scorvane_DesignPlugin)

namespace design::testing {

OffscreenScene::OffscreenScene()
{
    // Software rendering gives the same pixels on every machine, with or without a GPU.
    // The backend is chosen once per process, before the first window.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(software);
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
}

OffscreenScene::~OffscreenScene()
{
    root_.reset();
    window_.reset();
}

bool OffscreenScene::load(const QByteArray& qml, const SceneTheme& theme, QSize size)
{
    root_.reset();
    errors_.clear();
    window_->resize(size);
    window_->setColor(toQColor(theme.palette.bg));

    Theme* provided = Theme::of(window_->contentItem());
    provided->setPalette(ThemePalette(theme.palette));
    provided->setReduced(theme.reduced);
    provided->setGlassFrost(theme.glassFrost);
    provided->setTitleLanguage(theme.titleLanguage);

    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/scene/Scene.qml")));
    // Parented before its bindings run, so the component sees the theme from the start.
    QObject* object = component.beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item != nullptr) {
        item->setParentItem(window_->contentItem());
        item->setSize(size);
    }
    if (object != nullptr) {
        component.completeCreate();
    }
    if (component.isError() || item == nullptr) {
        errors_ = component.errorString();
        if (item == nullptr && errors_.isEmpty()) {
            errors_ = QStringLiteral("The scene's root is not an Item");
        }
        delete object;
        return false;
    }
    root_.reset(item);
    return true;
}

QImage OffscreenScene::render()
{
    return window_->grabWindow();
}

QQuickItem* OffscreenScene::item(const QString& objectName) const
{
    if (!root_) {
        return nullptr;
    }
    if (root_->objectName() == objectName) {
        return root_.get();
    }
    return root_->findChild<QQuickItem*>(objectName);
}

QRectF OffscreenScene::boundsOf(const QString& objectName) const
{
    const QQuickItem* found = item(objectName);
    return found == nullptr ? QRectF() : found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
}

Theme* OffscreenScene::theme() const
{
    return Theme::of(window_->contentItem());
}

QImage renderQml(const QByteArray& qml, const SceneTheme& theme, QSize size)
{
    OffscreenScene scene;
    if (!scene.load(qml, theme, size)) {
        return {};
    }
    return scene.render();
}

} // namespace design::testing
