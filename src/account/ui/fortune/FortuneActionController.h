#pragma once

#include "FortuneHost.h"
#include "FortuneLink.h"
#include "FortuneSongValue.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace account::ui {

/// The daily fortune's entry in a room's page header (DailyFortuneAction) and its dialog. While the
/// entry is active (the room offers it, the room may take back gestures, the window is exposed and
/// not minimised, and a host is provided) it refreshes the host at once, then every minute and
/// right after 00:00 UTC+8, on a QTimer timed by the wall clock; a wake from sleep and the
/// application becoming active refresh it at once again. The dialog shows while the entry is active
/// and open; its card asks for the day's artwork when it is first shown for a host, game and date,
/// and again for new candidates. Main thread.
class FortuneActionController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(account::ui::FortuneHost* host READ host WRITE setHost NOTIFY hostChanged FINAL)
    /// "djmax" or "osu".
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY gameChanged FINAL)
    /// The room's own condition for offering the entry.
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY activeChanged FINAL)
    /// The room may take back gestures now (no page of its host covers it).
    Q_PROPERTY(bool backAllowed READ backAllowed WRITE setBackAllowed NOTIFY activeChanged FINAL)
    /// The window is exposed and not minimised; never the keyboard focus.
    Q_PROPERTY(bool resumed READ resumed WRITE setResumed NOTIFY activeChanged FINAL)
    /// The room's songs and how it opens them.
    Q_PROPERTY(account::ui::FortuneLink* link READ link WRITE setLink NOTIFY linkChanged FINAL)
    /// A host is provided: the entry is drawn.
    Q_PROPERTY(bool shown READ shown NOTIFY hostChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    /// The user opened the dialog and has not closed it.
    Q_PROPERTY(bool open READ open NOTIFY openChanged FINAL)
    /// The dialog is on screen: active and open.
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY openChanged FINAL)
    /// The host has published today's day: the card shows in place of the waiting area.
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY dayChanged FINAL)
    /// Names the card shown (host, game and date), so that a new one starts afresh.
    Q_PROPERTY(QString cardKey READ cardKey NOTIFY dayChanged FINAL)
    Q_PROPERTY(QString date READ date NOTIFY dayChanged FINAL)
    /// The header's "12.31"; empty without a day.
    Q_PROPERTY(QString headerDate READ headerDate NOTIFY dayChanged FINAL)
    /// The waiting area's text: the host's failure, else "正在准备今日签".
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY dayChanged FINAL)
    Q_PROPERTY(bool retryShown READ retryShown NOTIFY dayChanged FINAL)
    /// The card's artwork is being asked for.
    Q_PROPERTY(bool choosingArtwork READ choosingArtwork NOTIFY choosingArtworkChanged FINAL)
    /// How long the refresh loop sleeps now, in milliseconds; -1 while it does not.
    Q_PROPERTY(int nextRefreshMillis READ nextRefreshMillis NOTIFY nextRefreshChanged FINAL)

public:
    explicit FortuneActionController(QObject* parent = nullptr);
    ~FortuneActionController() override;

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] FortuneHost* host() const { return host_; }
    void setHost(FortuneHost* host);
    [[nodiscard]] QString game() const { return game_; }
    void setGame(const QString& game);
    [[nodiscard]] bool available() const { return available_; }
    void setAvailable(bool available);
    [[nodiscard]] bool backAllowed() const { return backAllowed_; }
    void setBackAllowed(bool allowed);
    [[nodiscard]] bool resumed() const { return resumed_; }
    void setResumed(bool resumed);
    [[nodiscard]] FortuneLink* link() const { return link_; }
    void setLink(FortuneLink* link);

    [[nodiscard]] bool shown() const { return host_ != nullptr; }
    [[nodiscard]] bool active() const;
    [[nodiscard]] bool open() const { return open_; }
    [[nodiscard]] bool dialogShown() const { return open_ && active(); }
    [[nodiscard]] bool cardShown() const;
    [[nodiscard]] QString cardKey() const;
    [[nodiscard]] QString date() const;
    [[nodiscard]] QString headerDate() const;
    [[nodiscard]] QString waitingText() const;
    [[nodiscard]] bool retryShown() const;
    [[nodiscard]] int nextRefreshMillis() const;
    [[nodiscard]] bool choosingArtwork() const;

    /// The button's click: opens the dialog.
    Q_INVOKABLE void openDialog();
    /// Closing or dismissing the dialog.
    Q_INVOKABLE void close();
    /// The waiting area's "重试": one refresh of the host.
    Q_INVOKABLE void retry();
    /// The card asks to open `song`, the song of its day `date`: the dialog closes and the room
    /// opens it when it still is today's song of a revealed card, the room can open it and the
    /// dialog is open; otherwise nothing happens.
    Q_INVOKABLE void chooseSong(const account::ui::FortuneSongValue& song, const QString& date);

Q_SIGNALS:
    void hostChanged();
    void gameChanged();
    void linkChanged();
    void activeChanged();
    void openChanged();
    void dayChanged();
    void nextRefreshChanged();
    void choosingArtworkChanged();

private:
    void rebuildWork();
    void setOpen(bool open);
    /// Starts or stops the refresh loop and closes the dialog to follow the active flag.
    void followActive();
    /// Refreshes now; the loop sleeps again once the refresh has ended.
    void refreshNow();
    void sleepAfterRefresh();
    void stopLoop();
    /// Asks for the day's artwork when the card is first shown, or shown with new candidates.
    void followCard();

    QPointer<FortuneHost> host_;
    QString game_;
    bool available_ = false;
    bool backAllowed_ = true;
    bool resumed_ = false;
    QPointer<FortuneLink> link_;
    bool open_ = false;
    bool complete_ = false;
    bool wasActive_ = false;
    QTimer timer_;
    std::unique_ptr<::ui::room::ScreenWork> refreshWork_;
    std::unique_ptr<::ui::room::ScreenWork> retryWork_;
    std::unique_ptr<::ui::room::ScreenWork> artworkWork_;
    /// The card the artwork was last asked for, and with which candidates.
    std::optional<QString> artworkCard_;
    FortuneLink::Songs artworkSongs_;
};

} // namespace account::ui
