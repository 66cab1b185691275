#pragma once

#include "djmax/ui/context/HomeRefreshPart.h"
#include "djmax/ui/context/SongAliases.h"

#include "djmax/data/Shared.h"

#include "ui/room/RoomView.h"
#include "ui/room/ScreenWork.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

/// The song detail the room shows on "detail", and what back puts back when it is left.
struct RoomDetail {
    std::int32_t songId = 553;
    std::string pattern = "SC";
    /// Where back leaves the detail for, and how it enters: "none", "card" or "jacket".
    std::string origin = "home";
    std::string transition = "none";
    /// The key mode and difficulty put back when the detail is left.
    std::int32_t sourceMode = 4;
    std::string sourcePattern = "SC";

    [[nodiscard]] bool operator==(const RoomDetail&) const = default;
};

/// A detail a screen left and asks the room to show again: its tab, key mode and detail.
struct ReturnDetail {
    std::int32_t tab = 0;
    std::int32_t mode = 4;
    RoomDetail detail;
};

/// The DJMAX room as its screens see it: the room's place with the game, the key mode every score
/// view shows, the open song detail and the player's data; the moves a DJMAX screen may ask of the
/// room; and what a screen answers for the room (a pack to open, a saved place that back returns
/// to, the home's refresh, the sub-page its tab shows). The room keeps it current and carries the
/// moves out; screens never reach the room itself. Main thread only.
class DjmaxRoomView : public ui::room::RoomView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The DJMAX room keeps its own view.")
    Q_PROPERTY(QString game READ game NOTIFY changed FINAL)
    Q_PROPERTY(int mode READ mode NOTIFY changed FINAL)
    Q_PROPERTY(int songId READ songId NOTIFY changed FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed FINAL)
    Q_PROPERTY(QString origin READ origin NOTIFY changed FINAL)
    Q_PROPERTY(QString detailTransition READ detailTransition NOTIFY changed FINAL)

public:
    /// What the DJMAX room adds to the room's place.
    struct DjmaxPlace {
        /// The game room the host shows.
        std::string game = "djmax";
        /// The key mode of every score view: 4, 5, 6 or 8.
        std::int32_t mode = 4;
        RoomDetail detail;

        [[nodiscard]] bool operator==(const DjmaxPlace&) const = default;
    };

    /// How the room carries out the DJMAX moves.
    struct DjmaxMoves {
        /// Opens song `title`'s detail at `pattern` ("" asks for "SC") from `origin`, entering by
        /// `transition`; a `mode` of 0 keeps the key mode.
        std::function<void(
            int title, const QString& pattern, const QString& origin, const QString& transition, int mode)>
            open;
        std::function<void(const QString& pattern)> selectPattern;
        /// Shows key mode `mode` everywhere and stores it.
        std::function<void(int mode)> changeMode;
        /// Shows the CLEAR PASS seasons, which back leaves for `origin`.
        std::function<void(const QString& origin)> openPasses;
        /// Shows tab `tab`'s page on "home" at once, leaving any route without a transition.
        std::function<void(int tab)> showTab;
        /// The action of a failed refresh: the settings when the failure names them, else a new refresh.
        std::function<void()> retryRefresh;
        /// Refreshes the home: through the account host's home refresh where there is one.
        std::function<void()> refreshHome;
    };

    /// A screen that keeps a place of its own for back to return to (the library's, while a pack
    /// is browsed from a song detail).
    struct PlaceKeeper {
        /// A place is saved now.
        std::function<bool()> saved;
        /// Puts the saved place back; false when none was saved. With `withDetail` it names the
        /// detail the place was left from, when its song is still known.
        std::function<bool(bool withDetail, std::optional<ReturnDetail>& detail)> restore;
    };

    /// The screen of the home tab's part of a refresh.
    struct HomeHooks {
        /// The home's content for the host's refresh.
        std::function<HomeRefreshBlock()> content;
        /// Reloads the home's data with force, where no host refreshes it.
        std::function<void()> reload;
    };

    DjmaxRoomView(Moves moves, DjmaxMoves djmaxMoves, QObject* parent = nullptr);
    ~DjmaxRoomView() override;

    [[nodiscard]] const DjmaxPlace& djmaxPlace() const { return djmaxPlace_; }
    [[nodiscard]] QString game() const { return QString::fromStdString(djmaxPlace_.game); }
    [[nodiscard]] int mode() const { return djmaxPlace_.mode; }
    [[nodiscard]] int songId() const { return djmaxPlace_.detail.songId; }
    [[nodiscard]] QString pattern() const { return QString::fromStdString(djmaxPlace_.detail.pattern); }
    [[nodiscard]] QString origin() const { return QString::fromStdString(djmaxPlace_.detail.origin); }
    [[nodiscard]] QString detailTransition() const { return QString::fromStdString(djmaxPlace_.detail.transition); }
    /// The DJMAX room is the game shown and the room is in the foreground.
    [[nodiscard]] bool djmaxShown() const { return djmaxPlace_.game == "djmax" && foreground(); }
    /// The room moved; announced once, and only when something changed.
    void setPlaces(const Place& place, const DjmaxPlace& djmax);

    /// The player's data as the room has it now; `dataChanged` follows it.
    [[nodiscard]] const AppData& data() const;
    /// For the room: `data` is the room's copy, which outlives this view.
    void setData(const AppData* data);
    void announceData();

    Q_INVOKABLE void open(
        int title, const QString& pattern, const QString& origin, const QString& transition, int mode = 0);
    Q_INVOKABLE void selectPattern(const QString& pattern);
    Q_INVOKABLE void changeMode(int mode);
    Q_INVOKABLE void openPasses(const QString& origin);
    /// For the screen of tab `tab`: shows its page on "home" at once.
    void showTab(int tab);
    Q_INVOKABLE void retryRefresh();
    /// Shows pack `code` where a screen opens packs (the library); nothing where none does.
    Q_INVOKABLE void openPack(const QString& code);

    /// The community's alias dictionary, which the library's searches and the card's song chooser
    /// read; empty where no account host gives one. `aliasesChanged` follows it.
    [[nodiscard]] const Shared<SongAliases>& aliases() const { return aliases_; }
    /// For the room: announced only when the dictionary differs.
    void setAliases(Shared<SongAliases> aliases);

    /// Asks the room for a refresh of the home (a pull, F5).
    Q_INVOKABLE void refreshHome();
    /// The account host's refresh of the home (busy while it runs; null where there is none), and
    /// the result message of its last refresh of this home, while the home shows it (none
    /// otherwise). `homeRefreshChanged` follows them.
    [[nodiscard]] ::ui::room::ScreenWork* homeRefresh() const { return homeRefresh_; }
    [[nodiscard]] const std::optional<std::string>& homeResult() const { return homeResult_; }
    /// For the room.
    void setHomeRefresh(::ui::room::ScreenWork* work, std::optional<std::string> result);

    /// For the screen that opens packs.
    void setPackOpener(std::function<void(const QString& code)> opener) { packOpener_ = std::move(opener); }
    /// For the screen that keeps a place; the room asks it before its own back.
    void setPlaceKeeper(PlaceKeeper keeper) { placeKeeper_ = std::move(keeper); }
    [[nodiscard]] bool placeSaved() const { return placeKeeper_.saved && placeKeeper_.saved(); }
    /// For the room's back: see PlaceKeeper::restore.
    bool restorePlace(bool withDetail, std::optional<ReturnDetail>& detail);
    /// For the screen of the home tab.
    void setHome(HomeHooks hooks) { home_ = std::move(hooks); }
    [[nodiscard]] HomeRefreshBlock homeContent() const;
    void reloadHome();

    /// For a screen: the sub-page its tab `tab` shows ("b100", "recommend"), which the room's page
    /// headers and banner read; announced by pagesChanged.
    void setSubPage(int tab, const QString& subPage);
    [[nodiscard]] QString subPage(int tab) const;
    /// For a screen whose answers to the room changed (a place saved or put back).
    void announcePages();

Q_SIGNALS:
    void dataChanged();
    void aliasesChanged();
    void homeRefreshChanged();
    /// What the screens answer for the room changed: its back and headers read them again.
    void pagesChanged();

private:
    DjmaxMoves djmaxMoves_;
    DjmaxPlace djmaxPlace_;
    const AppData* data_ = nullptr;
    Shared<SongAliases> aliases_;
    QPointer<::ui::room::ScreenWork> homeRefresh_;
    std::optional<std::string> homeResult_;
    std::function<void(const QString&)> packOpener_;
    PlaceKeeper placeKeeper_;
    HomeHooks home_;
    QHash<int, QString> subPages_;
};

} // namespace djmax::ui
