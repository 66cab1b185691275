#pragma once

#include "osu/ui/common/OsuLocalProfile.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace design {
class KeyedListModel;
}

namespace osu::ui {

struct OsuRoomContext;

/// The personal tab's page: its items, following the data space's local profile and the player of
/// the score view the score tab shows. Made by the screen for one room; its page is given it as
/// `screen`. Main thread only.
class MineController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The personal tab's screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)

public:
    /// `context` outlives the controller.
    explicit MineController(const OsuRoomContext& context, QObject* parent = nullptr);
    ~MineController() override;

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }

private:
    void rebuild();
    /// Reads the shown score view's player again; rebuilds when its name changed.
    void followPlayer();

    const OsuRoomContext& context_;
    OsuLocalProfile profile_;
    std::optional<std::string> playerName_;
    design::KeyedListModel* items_;
    core::Subscription profileFeed_;
    // The official view's player and readiness (which settles the saved source), and the private
    // server's player and its settings (which hold the chosen source): either player may be shown.
    core::Subscription officialFeed_;
    core::Subscription readyFeed_;
    core::Subscription veyraFeed_;
    core::Subscription sourceFeed_;
};

} // namespace osu::ui
