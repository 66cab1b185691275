#pragma once

#include "djmax/ui/root/RoomContentGate.h"

#include "ui/room/RoomPages.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

class NavigationSessions;

/// What shows in the room's place: its loading cover, the guide a screen gave, or the room, and
/// whether the player asked to see the guide again. Main only.
class RoomGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its guide.")
    /// "loading", "guide" (the guide a screen gave) or "room".
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)
    Q_PROPERTY(QUrl url READ url CONSTANT FINAL)
    /// The guide's page while it shows, as the room's pages are given ({ url, properties }, with
    /// `replay` among them); empty otherwise.
    Q_PROPERTY(QVariantMap page READ page NOTIFY changed FINAL)
    /// The player asked to see the guide again and has not finished it.
    Q_PROPERTY(bool replaying READ replaying NOTIFY changed FINAL)

public:
    struct Options {
        /// See DjmaxRoomController::Options::guideEnabled and guideOnFirstRun.
        bool enabled = false;
        bool onFirstRun = false;
        /// The guide a screen gave, if any.
        std::optional<::ui::room::RoomPage> page;
        /// Keeps the replay switch for `sessionKey`; none keeps nothing.
        std::shared_ptr<NavigationSessions> sessions;
        std::string sessionKey;
    };
    /// Makes a page of the room as its pages are given.
    using PageOf = std::function<QVariantMap(const ::ui::room::RoomPage&)>;

    /// `data` is the room's, read live; `replayChanged` runs once a change of the replay switch
    /// is announced.
    RoomGuide(const AppData& data, Options options, PageOf pageOf, std::function<void()> replayChanged,
        QObject* parent = nullptr);
    ~RoomGuide() override;
    RoomGuide(const RoomGuide&) = delete;
    RoomGuide& operator=(const RoomGuide&) = delete;

    /// Whether a guide can show at all: the host lets it and a screen gave one.
    [[nodiscard]] bool available() const { return options_.enabled && options_.page.has_value(); }
    [[nodiscard]] RoomContent kind() const;
    /// The room shows its loading screen: the host asked for it and the data is not read yet.
    [[nodiscard]] bool loading() const { return kind() == RoomContent::Loading; }
    [[nodiscard]] QString content() const;
    [[nodiscard]] QUrl url() const;
    [[nodiscard]] QVariantMap page() const;
    [[nodiscard]] bool replaying() const { return replay_; }

    /// Shows the guide again, in place of the room, until finish.
    Q_INVOKABLE void replay();
    /// The guide is done: the room shows again.
    Q_INVOKABLE void finish();
    /// The room's data changed: announces the content when it is no longer `before`.
    void followData(RoomContent before);

Q_SIGNALS:
    void changed();

private:
    /// Sets the replay switch, keeping it with the session, and announces a change of content.
    void setReplay(bool replay);

    const AppData& data_;
    Options options_;
    PageOf pageOf_;
    std::function<void()> replayChanged_;
    bool replay_ = false;
};

} // namespace djmax::ui
