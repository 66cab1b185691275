#pragma once

#include "djmax/ui/root/DjmaxRoomController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace djmax::ui::testing {

/// The DJMAX room's QML over `controller`, shown offscreen in a window of `size` as the app shows it.
class RoomView {
public:
    /// `prepare` sees the engine before the room is made (for image providers).
    explicit RoomView(DjmaxRoomController& controller, QSize size = { 420, 760 },
        const std::function<void(QQmlEngine&)>& prepare = {})
    {
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        if (prepare) {
            prepare(engine_);
        }
        QQmlComponent component(&engine_);
        // Back keys and buttons reach the room through a back input around it, as in the app.
        component.setData(R"(
            import QtQuick
            import Scorvane.Design
            import Scorvane.Djmax.Room
            BackInput {
                id: host
                required property DjmaxRoomController controller
                focus: true
                DjmaxRoom { anchors.fill: parent; controller: host.controller }
            }
        )",
            QUrl());
        // Qt crashes making an object of a component that failed to load.
        if (component.isError()) {
            error_ = component.errorString();
            return;
        }
        root_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            { { QStringLiteral("controller"), QVariant::fromValue(&controller) } })));
        error_ = component.errorString();
        if (root_ != nullptr) {
            window_.resize(size);
            root_->setSize(size);
            root_->setParentItem(window_.contentItem());
            window_.show();
            root_->forceActiveFocus();
        }
    }

    /// The room's item, or null when it could not be made (see error()).
    [[nodiscard]] QQuickItem* root() const { return root_.get(); }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] QQuickWindow& window() { return window_; }
    [[nodiscard]] QQmlEngine& engine() { return engine_; }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
    QString error_;
};

} // namespace djmax::ui::testing
