#pragma once

#include "account/ui/fortune/FortuneLink.h"
#include "core/ReleaseNotes.h"
#include "djmax/ui/chrome/SearchHistory.h"
#include "djmax/ui/chrome/UpdatePromptController.h"
#include "djmax/ui/context/DjmaxRoomContext.h"
#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/context/ListPositions.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "djmax/ui/root/JacketPreload.h"
#include "djmax/ui/root/RoomActivity.h"
#include "djmax/ui/root/RoomAppearance.h"
#include "djmax/ui/root/RoomBanner.h"
#include "djmax/ui/root/RoomContentGate.h"
#include "djmax/ui/root/RoomGuide.h"
#include "djmax/ui/root/RoomHostRequests.h"
#include "djmax/ui/root/RoomLocation.h"
#include "djmax/ui/root/RoomNavigator.h"
#include "djmax/ui/root/RoomPromptsController.h"
#include "djmax/ui/root/RoomWindowLayout.h"

#include "ui/room/RoomPages.h"
#include "ui/room/ScreenMemory.h"

#include "core/async/EventFlow.h"
#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
class MainDispatcher;
} // namespace core

namespace design {
class TransientMessages;
}

namespace images {
class ImageLoaders;
}

namespace ui {
class ExternalLinks;
}

namespace djmax {
struct AppData;
struct Catalog;
} // namespace djmax

namespace djmax::ui {

class ActivityHeartbeat;
class DjmaxFortuneLink;
class ExportFetch;
class NavigationSessions;
class RoomBackend;

/// The DJMAX room's screens, in the order they fill the room's pages.
using DjmaxScreens = std::vector<std::shared_ptr<const DjmaxScreen>>;

/// The DJMAX room's controller, one per player graph. It moves the room alone: its actions (go, open,
/// back, the tabs, the key mode, the game) run the navigator's rules, and it hands the room's location
/// each new place and the pages the room frame shows; where the room stands is read from the location
/// only. It keeps the lists' positions; the location, the window's layout, the activity, the guide,
/// the banner, the appearance, the prompts and the host's requests are objects of their own it
/// keeps. Its screens (the library, the scores, the Steam pages, the exports) attach to it through the
/// room's context, each holding its own state; the room knows them only as DjmaxScreen. Main thread
/// only.
class DjmaxRoomController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes one room controller per player.")
    /// Where the room stands: the navigation and the pages on screen, which only the room moves.
    Q_PROPERTY(djmax::ui::RoomLocation* location READ location CONSTANT FINAL)
    /// The window's layout, set by the room frame.
    Q_PROPERTY(djmax::ui::RoomWindowLayout* layout READ layout CONSTANT FINAL)
    /// The player's data has been read.
    Q_PROPERTY(bool initialized READ initialized NOTIFY dataChanged FINAL)
    /// What shows in the room's place: the loading cover, the guide or the room.
    Q_PROPERTY(djmax::ui::RoomGuide* guide READ guide CONSTANT FINAL)
    Q_PROPERTY(QString playerLine READ playerLine NOTIFY dataChanged FINAL)
    Q_PROPERTY(QString catalogLine READ catalogLine NOTIFY dataChanged FINAL)
    /// Whether the room is in the foreground and its home on screen.
    Q_PROPERTY(djmax::ui::RoomActivity* activity READ activity CONSTANT FINAL)
    /// The library's songs for the daily fortune's song of the day, and its way to their detail.
    Q_PROPERTY(account::ui::FortuneLink* fortuneLink READ fortuneLink CONSTANT FINAL)
    /// The host's home refresh; null outside the host, where the room refreshes its own home.
    Q_PROPERTY(
        djmax::ui::HomeRefreshUi* homeRefresh READ homeRefresh WRITE setHomeRefresh NOTIFY homeRefreshChanged FINAL)
    /// The refresh banner at the top of the room; its action is retryRefresh.
    Q_PROPERTY(djmax::ui::RoomBanner* banner READ banner CONSTANT FINAL)
    /// The host's request counters.
    Q_PROPERTY(djmax::ui::RoomHostRequests* requests READ requests CONSTANT FINAL)
    /// The player's appearance and the palette it asks for; the room frame gives it the desktop's mode.
    Q_PROPERTY(djmax::ui::RoomAppearance* appearance READ appearance CONSTANT FINAL)
    /// The recent searches of the library's search, kept in the player's preferences.
    Q_PROPERTY(djmax::ui::SearchHistory* searchHistory READ searchHistory CONSTANT FINAL)
    /// The start-up prompts over the pages: release notes, update, CLEAR PASS reminder, service notice.
    Q_PROPERTY(djmax::ui::RoomPromptsController* prompts READ prompts CONSTANT FINAL)
    /// The app's update prompt, shown as the prompts' gates allow; null where the host gives none.
    Q_PROPERTY(djmax::ui::UpdatePromptController* updatePrompt READ updatePrompt NOTIFY updatePromptChanged FINAL)
    /// The room as its screens see it; the room's own pages are given it as `view`.
    Q_PROPERTY(djmax::ui::DjmaxRoomView* view READ view CONSTANT FINAL)

public:
    /// What the room is made over; everything referred to outlives the room.
    struct Services {
        std::shared_ptr<RoomBackend> backend;
        core::MainDispatcher& main;
        core::Clock& clock;
        /// The player graph's scope, joined when the graph closes: the room's and its screens'
        /// tasks run in children of it.
        core::Scope& scope;
        design::TransientMessages& messages;
        ::ui::ExternalLinks& links;
        images::ImageLoaders& images;
        /// Where unexpected failures go: the app's handler.
        core::Scope::FailureHandler report;
    };

    /// What the host decides about the room.
    struct Options {
        /// The id of the player graph; keys the saved state.
        std::string sessionKey;
        /// The games the app offers; "djmax" is always one of them.
        std::vector<std::string> games { "djmax" };
        /// Remembers the last game room and keeps the saved state of the session.
        bool persistent = false;
        /// Told, with the game id, that the player is active in a game room.
        std::function<void(const std::string&)> accountActivity;
        /// Where a persistent room keeps its navigation while it is rebuilt; none keeps nothing.
        std::shared_ptr<NavigationSessions> sessions;
        /// Brings a jacket into the image disk cache; a persistent room preloads the catalog's jackets
        /// from the archive at `archiveBase` with it.
        std::function<bool(const std::string& address)> fetchJacket;
        std::string archiveBase;
        /// The game and page a sign-in was asked for, where the room starts (see applyLoginTarget).
        std::optional<std::pair<std::string, std::string>> loginTarget;
        /// The release notes of the running version, shown once per version in a persistent room.
        std::optional<core::ReleaseNotes> releaseNotes;
        /// The page of the CLEAR PASS reminder prompt on the home; empty where the host does not
        /// allow the prompt.
        std::string passPromptPage;
        /// The feedback group the release notes offer, through the room's links.
        std::string feedbackLink;
        /// Covers the pages with a loading screen until the player's data is read, and lets the
        /// guide a screen gives (RoomPages::setGuidePage) show; without one it never shows. The
        /// guide is made like the room's other pages, with `replay` besides, and calls its view's
        /// finishGuide when the player is done.
        bool guideEnabled = false;
        /// Shows the guide until the player's preferences say it was finished once.
        bool guideOnFirstRun = false;
        /// The desktop's dark mode as the room is made, until the room's own binding follows it: a room
        /// made light on a light desktop never starts on the dark palette.
        bool systemDark = true;
        /// Who owns the player's files: the signed-in account's id, or "guest".
        std::string owner = "guest";
        /// The jackets every room of the process brought in so far, so none is fetched twice; none
        /// keeps them for this room alone.
        std::shared_ptr<JacketPreload::Known> knownJackets;
    };

    /// Makes the room and attaches `screens`, each filling its pages in order.
    DjmaxRoomController(Services services, const DjmaxScreens& screens, Options options, QObject* parent = nullptr);
    ~DjmaxRoomController() override;

    [[nodiscard]] const AppData& data() const;
    [[nodiscard]] RoomBackend& backend() const { return *services_.backend; }
    [[nodiscard]] core::Clock& clock() const { return services_.clock; }
    [[nodiscard]] RoomLocation* location() const { return location_; }
    [[nodiscard]] RoomWindowLayout* layout() const { return layout_; }
    [[nodiscard]] DjmaxRoomView* view() const { return view_; }
    /// The context the screens were attached with.
    [[nodiscard]] DjmaxRoomContext& context() const { return *context_; }
    [[nodiscard]] ListPositions& lists() { return lists_; }
    [[nodiscard]] ExportFetch& exports() const { return *exports_; }
    /// The object of screen `id`, null when the room has no such screen.
    [[nodiscard]] QObject* screen(const QString& id) const;

    [[nodiscard]] bool initialized() const;
    [[nodiscard]] RoomGuide* guide() const { return guide_; }
    [[nodiscard]] QString playerLine() const;
    [[nodiscard]] QString catalogLine() const;
    [[nodiscard]] RoomActivity* activity() const { return activity_; }
    [[nodiscard]] account::ui::FortuneLink* fortuneLink() const;
    [[nodiscard]] HomeRefreshUi* homeRefresh() const { return homeRefresh_; }
    void setHomeRefresh(HomeRefreshUi* refresh);
    [[nodiscard]] RoomBanner* banner() const { return banner_; }
    [[nodiscard]] RoomHostRequests* requests() const { return requests_; }
    [[nodiscard]] RoomAppearance* appearance() const { return appearance_; }
    [[nodiscard]] SearchHistory* searchHistory() const { return searches_.get(); }
    [[nodiscard]] RoomPromptsController* prompts() const { return prompts_; }
    [[nodiscard]] UpdatePromptController* updatePrompt() const { return updatePrompt_; }
    /// The community's alias dictionary from the account host, for the screens that search by alias.
    void setAliases(Shared<SongAliases> aliases);
    /// Shows `prompt` (the room's child) under the prompts' gates: it tells them when the checker asks
    /// to announce a release and shows only when they allow it. Once, before the room shows.
    void setUpdatePrompt(UpdatePromptController* prompt);

    /// Shows route `page`.
    Q_INVOKABLE void go(const QString& page);
    /// Whether a screen put a page of its own on `route`; menus leave out routes without one.
    Q_INVOKABLE bool hasRoutePage(const QString& route) const;
    /// Opens the detail of song `title`; an empty `pattern` means "SC", a `mode` of 0 keeps the key mode.
    Q_INVOKABLE void open(
        int title, const QString& pattern, const QString& origin, const QString& transition, int mode = 0);
    Q_INVOKABLE void back();
    Q_INVOKABLE void selectTab(int tab);
    /// Shows the detail's difficulty `pattern`.
    Q_INVOKABLE void selectPattern(const QString& pattern);
    /// Selects the tab at bar position `position`.
    Q_INVOKABLE void selectTabAt(int position);
    /// The tab keys (Ctrl+1 … Ctrl+5): selects the tab at bar position `position` and shows it.
    Q_INVOKABLE void showTabAt(int position);
    /// Shows the CLEAR PASS seasons, which back leaves for `origin`.
    Q_INVOKABLE void openPasses(const QString& origin);
    /// Shows key mode `mode` everywhere and stores it.
    Q_INVOKABLE void changeMode(int mode);
    /// The banner's action: checks the settings when the failure names one, else refreshes the records.
    void retryRefresh();
    /// Refreshes the home: through the host's home refresh when there is one, else the home's own
    /// reload.
    Q_INVOKABLE void refreshHome();
    /// Opens the game and page a sign-in was asked for: the game when the app offers it, and in the
    /// DJMAX room the page ("scores" is the scores tab). False when the game is unknown, and the target
    /// stays unhandled.
    Q_INVOKABLE bool applyLoginTarget(const QString& game, const QString& page);
    /// Shows the room of game `game`, as a room switch does once its cover is in; a game the app
    /// does not offer changes nothing.
    Q_INVOKABLE void switchGame(const QString& game);
    /// The room of another game reports the tab the player selected there; it is kept with the room's
    /// saved state. -1 when the room has none remembered.
    Q_INVOKABLE void reportRoomTab(const QString& game, int tab);
    Q_INVOKABLE int roomTab(const QString& game) const;
    /// The community layer asks to open song `title`; the request is answered with songConsumed once
    /// the catalog is there: the song opens, or the room says it is not in the catalog.
    Q_INVOKABLE void requestSong(int title);

Q_SIGNALS:
    void updatePromptChanged();
    void dataChanged();
    void homeRefreshChanged();
    /// A list should show its first item: "route", "route:" and a route, or a tab list.
    void scrollToTopRequested(const QString& list);
    /// The keyboard focus should go (an open text input closes).
    void clearFocusRequested();
    /// A song request was handled; the community layer clears it.
    void songConsumed();

private:
    [[nodiscard]] const RoomNavigation& navigation() const { return navigator_.state(); }
    /// Runs `change` on the navigation and announces it when anything moved.
    template <class Change> void navigate(Change change);
    void onData(const AppData& next);
    void onGameChanged(const std::string& before);
    /// Brings the view, the pages and every effect that follows the navigation, the data or the
    /// foreground up to date.
    void follow();
    void followView();
    void followPages();
    /// What a screen answers for the room (a sub-page, a saved place) changed.
    void followScreens();
    void takeMessages();
    [[nodiscard]] bool bannerSuppressed() const;
    void refreshHome(bool firstEntry);
    void answerSongRequest();
    /// Asks the screen that keeps a place to put it back; with `withDetail` also the detail it was
    /// left from. False when no place was saved.
    bool restorePlace(bool withDetail);
    /// A screen's saved place came or went: back's availability follows.
    void followPlace();
    void showTab(int tab);
    /// Where the room stands now, as its location takes it.
    [[nodiscard]] RoomLocation::Place place() const;
    /// The sub-page the scores tab shows, as its screen reports it.
    [[nodiscard]] QString shownScoreTab() const;
    [[nodiscard]] QVariantMap pageOf(const ::ui::room::RoomPage& page) const;
    void followPrompts();
    /// The home of the DJMAX room is on screen: its route, or its tab's page beside a route's.
    [[nodiscard]] bool homeOnScreen() const;
    /// Closes the release notes of `version` for this room's life and stores it as announced.
    void dismissReleaseNotes(const std::string& version);

    Services services_;
    Options options_;
    RoomNavigator navigator_;
    std::unique_ptr<AppData> data_;
    ListPositions lists_;
    ::ui::room::ScreenMemory memory_;
    // Declared before what runs in it, so its tasks are cancelled after those are gone.
    core::Scope scope_;
    DjmaxRoomView* view_ = nullptr;
    ExportFetch* exports_ = nullptr;
    std::unique_ptr<DjmaxRoomContext> context_;
    ::ui::room::RoomPages pages_;
    /// The screens' objects by screen id, children of the room that go before the context does.
    std::vector<std::pair<QString, QPointer<QObject>>> screens_;
    bool placeSaved_ = false;
    int moving_ = 0;
    bool screensChanged_ = false;
    RoomLocation* location_;
    RoomBanner* banner_;
    RoomAppearance* appearance_;
    RoomWindowLayout* layout_;
    RoomActivity* activity_;
    RoomHostRequests* requests_;
    RoomGuide* guide_ = nullptr;
    std::unique_ptr<ActivityHeartbeat> heartbeat_;
    std::unique_ptr<JacketPreload> jackets_;
    std::unique_ptr<SearchHistory> searches_;
    RoomPromptsController* prompts_ = nullptr;
    DjmaxFortuneLink* fortuneLink_ = nullptr;
    QPointer<HomeRefreshUi> homeRefresh_;
    UpdatePromptController* updatePrompt_ = nullptr;
    bool markedHome_ = false;
    // The game shown was chosen (a sign-in target, a restored session, the player) rather than
    // defaulted, so the stored last room does not replace it once the preferences are read.
    bool gameChosen_ = false;
    bool openingStoredGame_ = false;
    bool homeEntered_ = false;
    std::optional<std::int32_t> songRequest_;
    std::optional<core::EventFlow<std::string>::Collector> messages_;
    core::Subscription dataFeed_;
};

} // namespace djmax::ui
