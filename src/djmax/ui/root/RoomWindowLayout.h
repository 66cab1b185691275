#pragma once

#include "djmax/ui/root/RoomNavigator.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace djmax::ui {

/// The window's layout as the room's navigation rules need it: where the tab bar stands and whether
/// a route shows beside the tab's page. Set by the room frame from the chrome's layout. Main only.
class RoomWindowLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its layout.")
    Q_PROPERTY(bool sideNavigation READ sideNavigation WRITE setSideNavigation NOTIFY changed FINAL)
    Q_PROPERTY(bool twoPane READ twoPane WRITE setTwoPane NOTIFY changed FINAL)

public:
    /// `panesChanged` runs after a change of the panes is announced: the room's pages follow it.
    explicit RoomWindowLayout(std::function<void()> panesChanged, QObject* parent = nullptr);
    ~RoomWindowLayout() override;
    RoomWindowLayout(const RoomWindowLayout&) = delete;
    RoomWindowLayout& operator=(const RoomWindowLayout&) = delete;

    [[nodiscard]] const RoomLayout& state() const { return layout_; }
    [[nodiscard]] bool sideNavigation() const { return layout_.sideNavigation; }
    void setSideNavigation(bool side);
    [[nodiscard]] bool twoPane() const { return layout_.twoPane; }
    void setTwoPane(bool twoPane);

Q_SIGNALS:
    void changed();

private:
    std::function<void()> panesChanged_;
    RoomLayout layout_;
};

} // namespace djmax::ui
