#pragma once

#include "djmax/ui/b100/B100Export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace djmax::ui {
class DjmaxRoomController;
}

namespace app {

/// The DJMAX room's B100 image export, kept beside the room (a child of it) for the "b100-image"
/// page: it hands the export the input of the room's export key mode, the player, the starting style
/// and the stored compact preference, and marks it active while that page shows. Main thread only.
class B100RoomFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The DJMAX room's mount makes the feed.")
    Q_PROPERTY(djmax::ui::B100Export* exporter READ exporter CONSTANT FINAL)
    /// An input can be built for the export key mode from the stored records.
    Q_PROPERTY(bool prepared READ prepared NOTIFY preparedChanged FINAL)

public:
    /// Makes the feed and its export as children of `room`; `archiveBase` addresses the jackets.
    B100RoomFeed(djmax::ui::DjmaxRoomController& room, djmax::ui::B100Export::Environment environment,
        djmax::ui::B100Export::Operations operations, std::string archiveBase);

    /// The feed of `room`, null when it has none.
    [[nodiscard]] static B100RoomFeed* of(const QObject* room);

    [[nodiscard]] djmax::ui::B100Export* exporter() const { return exporter_; }
    [[nodiscard]] bool prepared() const { return prepared_; }

Q_SIGNALS:
    void preparedChanged();

private:
    void update();

    djmax::ui::DjmaxRoomController& room_;
    djmax::ui::B100Export* exporter_;
    std::string archiveBase_;
    bool prepared_ = false;
    // The input is built again only when the records or the key mode changed since the last build.
    bool dataDirty_ = true;
    std::optional<int> builtMode_;
};

} // namespace app
