#pragma once

#include "djmax/ui/share/DjmaxCardEditor.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace djmax::ui {
class DjmaxRoomController;
}

namespace app {

/// The DJMAX room's player card editor, kept beside the room (a child of it) for the "profile-card"
/// page, so the user's choices stay while other pages show. It hands the editor the room's key mode
/// and records while that page shows, the room's fetch of a key mode's records and its failure, and
/// the storage owner of the card backgrounds. Main thread only.
class CardRoomFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The DJMAX room's mount makes the feed.")
    Q_PROPERTY(djmax::ui::DjmaxCardEditor* editor READ editor CONSTANT FINAL)

public:
    /// Makes the feed and its editor as children of `room`; `storageOwner` is the signed-in account's
    /// id, or "guest".
    CardRoomFeed(djmax::ui::DjmaxRoomController& room, djmax::ui::DjmaxCardEditor::Environment environment,
        const std::string& storageOwner);

    /// The feed of `room`, null when it has none.
    [[nodiscard]] static CardRoomFeed* of(const QObject* room);

    [[nodiscard]] djmax::ui::DjmaxCardEditor* editor() const { return editor_; }

private:
    void update();
    void updateFetchState();

    djmax::ui::DjmaxRoomController& room_;
    djmax::ui::DjmaxCardEditor* editor_;
    // The records are handed over again only when they changed since the page last showed.
    bool dataDirty_ = true;
    std::optional<int> fedMode_;
    // What the editor was last told of the fetch, so its own changes do not echo back.
    std::optional<std::pair<bool, std::optional<std::string>>> fetchState_;
};

} // namespace app
