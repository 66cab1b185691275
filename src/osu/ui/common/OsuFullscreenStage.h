#pragma once

#include <QObject>

namespace osu::ui {

/// The preview's fullscreen stage as the osu! room and its preview screen share it: the screen
/// says when the stage comes up or goes, so that the room's back only leaves it meanwhile, and
/// the room's back asks the screen to leave it. Main thread only.
class OsuFullscreenStage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] bool shown() const { return shown_; }
    /// The preview screen's stage came up or went; announced only when it changed.
    void setShown(bool shown)
    {
        if (shown != shown_) {
            shown_ = shown;
            Q_EMIT shownChanged();
        }
    }
    /// The room's back while the stage is up.
    void leave() { Q_EMIT leaveRequested(); }

Q_SIGNALS:
    void shownChanged();
    void leaveRequested();

private:
    bool shown_ = false;
};

} // namespace osu::ui
