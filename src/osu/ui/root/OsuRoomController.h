#pragma once

#include "osu/ui/common/OsuLocalProfile.h"
#include "osu/ui/common/OsuRoomContext.h"
#include "osu/ui/root/OsuNavigation.h"
#include "osu/ui/root/OsuPageChange.h"
#include "osu/ui/root/OsuResumeCheck.h"

#include "ui/design/ContentTransformQml.h"
#include "ui/room/RoomScreen.h"
#include "ui/room/ScreenMemory.h"
#include "ui/room/ScreenWork.h"

#include "core/async/DelayedPost.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::ui {
class FortuneLink;
}

namespace design {
class KeyedListModel;
}

namespace ui::room {
class RoomPages;
class RoomView;
} // namespace ui::room

namespace osu::ui {

class OsuFortuneLink;
class OsuPageFrame;
class OsuRoomSessions;

/// The osu! room's controller, made each time the player enters the room: where the room stands
/// (its route stack and tab, restored when it is rebuilt within one opening of the player graph),
/// the moves its pages ask for, which page shows where (a screen's, or the room's own sign-in
/// prompt or in-development note), and the room's effects on its host (the tab it reports, its
/// home on screen, the first home refresh, the sign-in check on coming back). Its screens'
/// objects are its children. Main thread only.
class OsuRoomController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the osu! room's controller.")
    Q_MOC_INCLUDE("ui/room/RoomView.h")
    Q_MOC_INCLUDE("osu/ui/common/OsuPageFrame.h")
    Q_MOC_INCLUDE("account/ui/fortune/FortuneLink.h")
    Q_PROPERTY(QString route READ route NOTIFY navigationChanged FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QStringList stack READ stack NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString previousRoute READ previousRoute NOTIFY navigationChanged FINAL)
    /// Back is taken: off "home", and not while the preview is fullscreen.
    Q_PROPERTY(bool backEnabled READ backEnabled NOTIFY navigationChanged FINAL)
    /// The preview fills the window; back only leaves it.
    Q_PROPERTY(bool previewFullscreen READ previewFullscreen NOTIFY navigationChanged FINAL)
    /// The page on screen: the route, or "home:" and the tab on "home".
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY navigationChanged FINAL)
    /// [{ value, label, icon }] in tab order.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT FINAL)
    Q_PROPERTY(bool guest READ guest CONSTANT FINAL)
    Q_PROPERTY(ui::room::RoomView* view READ view CONSTANT FINAL)
    /// The host's refresh of the homes (null where it has none): while it is busy the home page
    /// shows its aurora.
    Q_PROPERTY(ui::room::ScreenWork* homeRefresh READ homeRefresh CONSTANT FINAL)
    /// Automatic service notices wait while the preview or the account page is open.
    Q_PROPERTY(bool noticesHeld READ noticesHeld NOTIFY navigationChanged FINAL)
    /// The daily fortune's link to the room: the listed scores' beatmaps and their set detail.
    Q_PROPERTY(account::ui::FortuneLink* fortuneLink READ fortuneLink CONSTANT FINAL)
    /// The API name of the scores tab's ruleset ("osu", "taiko", "fruits", "mania"), whose wording
    /// the fortune's card uses.
    Q_PROPERTY(QString ruleset READ ruleset NOTIFY scoresChanged FINAL)
    /// How long the shared score card's bounds take to morph (on the standard curve).
    Q_PROPERTY(int cardMorphMillis READ cardMorphMillis CONSTANT FINAL)
    /// Where, in the window, the score card that opened the score detail stood, while it stands
    /// for that page; empty otherwise (and once the room has settled back on "home").
    Q_PROPERTY(QRectF sharedCard READ sharedCard NOTIFY sharedCardChanged FINAL)
    /// The scores tab's view refreshes its list: that page shows its aurora.
    Q_PROPERTY(bool scoresRefreshing READ scoresRefreshing NOTIFY scoresChanged FINAL)
    /// No back gesture runs and the last page change has settled; set by the room frame.
    Q_PROPERTY(bool pagesSettled READ pagesSettled WRITE setPagesSettled NOTIFY activityChanged FINAL)
    /// The room's window is exposed and not minimised; set by the room frame.
    Q_PROPERTY(bool resumed READ resumed WRITE setResumed NOTIFY activityChanged FINAL)
    /// The host lets the room take back gestures (nothing of the host covers it).
    Q_PROPERTY(bool roomBackAllowed READ roomBackAllowed WRITE setRoomBackAllowed NOTIFY activityChanged FINAL)
    /// The application is the active one; set by the room frame from the application's state.
    Q_PROPERTY(bool applicationActive READ applicationActive WRITE setApplicationActive NOTIFY activityChanged FINAL)
    /// The room's home page is on screen, as the host's home refresh counts it.
    Q_PROPERTY(bool homeActive READ homeActive NOTIFY activityChanged FINAL)

public:
    /// What the room is made with; the host's side of it.
    struct Options {
        /// The opening of the player graph: keys the saved state.
        std::string sessionKey;
        /// The pages of the room's screens, and the screens themselves (made once, kept by the app).
        std::shared_ptr<const ::ui::room::RoomPages> pages;
        std::vector<std::shared_ptr<const ::ui::room::RoomScreen<OsuRoomContext>>> screens;
        /// Where the saved state is kept while the room is rebuilt; none keeps nothing.
        std::shared_ptr<OsuRoomSessions> sessions;
        /// The section the host asks the room to start on (its remembered tab + 6, or 6).
        std::int64_t startSection = 6;
        /// The host's count of requests for the room's about page (0: it never asks).
        std::int64_t aboutRequests = 0;
        /// Told the section of every tab the room shows (tab + 6), at start and on every change.
        std::function<void(int section)> onSection;
        /// Hands over the sign-in target of this room once, marking it handled; none when there
        /// is none or it was acted on.
        std::function<std::optional<LoginTarget>()> takeLoginTarget;
        /// The host's home refresh: whether the room's home shows, the first home refresh of the
        /// process, and a refresh asked for on the home. Empty where the host has none.
        std::function<void(bool showing)> markHome;
        std::function<void()> enterFirstHome;
        std::function<void()> refreshHome;
        /// The work of that refresh; null where the host has none.
        QPointer<::ui::room::ScreenWork> homeRefresh;
    };

    /// What the room's screens get, besides the room and its view (see OsuRoomContext).
    struct Services {
        core::Scope& scope;
        core::Clock& clock;
        design::TransientMessages& messages;
        ::ui::ExternalLinks& links;
        images::ImageLoaders& images;
        core::Scope::FailureHandler report;
        bool guest = true;
        std::string storageId;
        const core::StateFlow<OsuLocalProfile>* profile = nullptr;
        std::shared_ptr<engine::OsuToolbox> toolbox;
        std::shared_ptr<HistoryStorage> history;
        std::function<std::string(std::string_view path)> readShipped;
        std::shared_ptr<engine::BeatmapAnalyser> analyser;
        std::shared_ptr<engine::LateAnalyser> lateEngine;
        std::shared_ptr<BeatmapSource> source;
        ::ui::DesktopFileChooser* fileChooser = nullptr;
        /// Its web sign-in, if any, is checked when the user comes back to the app.
        std::shared_ptr<::osu::online::OsuOnline> online;
        /// OsuRoomContext::owner.
        std::string owner = "guest";
    };

    OsuRoomController(Services services, Options options, QObject* parent = nullptr);
    ~OsuRoomController() override;

    [[nodiscard]] const OsuNavigation& navigation() const { return navigation_; }
    [[nodiscard]] const OsuRoomContext& context() const { return *context_; }
    /// The object screen `id` made for this room; null for a screen the room does not have.
    [[nodiscard]] QObject* screen(const QString& id) const { return screens_.value(id); }

    [[nodiscard]] QString route() const;
    [[nodiscard]] int tab() const { return navigation_.tab(); }
    [[nodiscard]] QStringList stack() const;
    [[nodiscard]] QString previousRoute() const;
    [[nodiscard]] bool backEnabled() const { return navigation_.backEnabled(); }
    [[nodiscard]] bool previewFullscreen() const { return navigation_.previewFullscreen(); }
    [[nodiscard]] QString pageKey() const { return pageKeyOf(route()); }
    [[nodiscard]] static QVariantList tabs();
    [[nodiscard]] bool guest() const { return context_->guest; }
    [[nodiscard]] ::ui::room::RoomView* view() const { return view_; }
    [[nodiscard]] ::ui::room::ScreenWork* homeRefresh() const { return options_.homeRefresh; }
    [[nodiscard]] bool noticesHeld() const;
    [[nodiscard]] bool resumed() const { return resumed_; }
    void setResumed(bool resumed);
    [[nodiscard]] bool roomBackAllowed() const { return roomBackAllowed_; }
    void setRoomBackAllowed(bool allowed);
    [[nodiscard]] bool applicationActive() const { return applicationActive_; }
    void setApplicationActive(bool active);
    [[nodiscard]] bool homeActive() const;
    [[nodiscard]] account::ui::FortuneLink* fortuneLink() const;
    [[nodiscard]] QString ruleset() const;
    [[nodiscard]] QRectF sharedCard() const { return sharedCard_; }
    [[nodiscard]] static int cardMorphMillis() { return kCardMorphMillis; }
    [[nodiscard]] bool scoresRefreshing() const { return scoresRefreshing_; }
    [[nodiscard]] bool pagesSettled() const { return pagesSettled_; }
    void setPagesSettled(bool settled);

    /// The host's home refresh left `message` for this room, or none (it runs again, or was for
    /// the other room).
    void setHomeResult(std::optional<std::string> message);
    /// The sign-in target of this room came back while the room is open.
    void takeLoginTarget();
    /// The room is replaced now while its pages still hold it: it keeps where it stood for the
    /// room made in its place and lets go of the host's home mark, and does neither again as it goes.
    void retire();

    /// The page of `route` ("home" meaning the current tab's): { key, url, screen, frame, items,
    /// depth }. `screen` is the screen's object for a screen's page, `items` the room's own list
    /// for its own pages (null otherwise). A route the room does not know shows the about page.
    Q_INVOKABLE QVariantMap page(const QString& route);
    /// The page key of `route`: the route, or "home:" and the tab.
    Q_INVOKABLE QString pageKeyOf(const QString& route) const;
    /// The header's title of `route`'s page.
    Q_INVOKABLE QString titleOf(const QString& route) const;
    Q_INVOKABLE int depthOf(const QString& route) const;
    /// How the page of `from` gives way to the page of `to` (osuPageChange): `reduced` motion, a
    /// back `gesture` under way; the card is shared while it stands, for an account, and while
    /// the last change has settled.
    Q_INVOKABLE design::ContentTransformQml pageChange(
        const QString& from, const QString& to, bool reduced, bool gesture) const;
    /// Whether the shared card morphs during that change.
    Q_INVOKABLE bool cardMorphs(const QString& from, const QString& to, bool reduced, bool gesture) const;
    /// The frame of the list `route`'s page shows now: on the scores tab, the ruleset's own.
    Q_INVOKABLE osu::ui::OsuPageFrame* frameOf(const QString& route);

    Q_INVOKABLE void go(const QString& route);
    Q_INVOKABLE void back();
    Q_INVOKABLE void selectTab(int tab);
    /// The tab at place `place` (1 to 4) on the bar, as Ctrl+1 … Ctrl+4 ask.
    Q_INVOKABLE void selectTabAt(int place);
    /// A refresh asked for on the home page (F5, Ctrl+R); nothing elsewhere or without the host's.
    Q_INVOKABLE void refreshHome();
    /// The preview went fullscreen or left it (OsuRoomContext::fullscreenStage tells).
    void setPreviewFullscreen(bool fullscreen);

    /// How long the analysis page stands before the engine loads ahead of the first analysis.
    static constexpr std::int64_t kWarmUpMillis = 600;
    /// What a move to "preview" hands the preview of a difficulty: its "title" and "version", and
    /// its "beatmapId" and "setId" where it has them.
    [[nodiscard]] static QVariantMap previewArguments(const ::osu::online::OsuMap& map);

Q_SIGNALS:
    void navigationChanged();
    void activityChanged();
    void scoresChanged();
    void sharedCardChanged();
    /// The page of a route shows another list now (the scores tab's ruleset changed): frameOf
    /// gives it.
    void listChanged();
    /// The keyboard focus should go (an open text input closes).
    void clearFocusRequested();

private:
    struct PageParts;

    template <class Change> void navigate(Change change);
    /// Brings every effect that follows the navigation or the foreground up to date.
    void follow();
    /// The engine loads ahead of the first analysis once the analysis page has stood a moment;
    /// leaving sooner drops that.
    void followWarmUp();
    [[nodiscard]] std::string shownRoute(const std::string& route) const;
    PageParts& partsFor(const std::string& listKey, bool home);
    void refreshRoomItems();
    [[nodiscard]] OsuSavedState savedState() const;
    /// The room's analyse: the tool's input, the analysis page, then the download and analysis.
    void analyse(const ::osu::online::OsuMap& map);
    /// What the scores tab shows now (OsuRoomContext::showScores).
    void showScores(const OsuScoresShown& shown);
    void setSharedCard(const QRectF& card);
    [[nodiscard]] OsuPageChange pageChangeOf(const QString& from, const QString& to, bool reduced, bool gesture) const;

    Options options_;
    /// What the screens keep for a room rebuilt for the same session.
    ::ui::room::ScreenMemory memory_;
    ::ui::room::RoomView* view_ = nullptr;
    std::unique_ptr<OsuRoomContext> context_;
    OsuNavigation navigation_;
    OsuResumeCheck resumeCheck_;
    QHash<QString, QObject*> screens_;
    std::map<std::string, std::unique_ptr<PageParts>, std::less<>> parts_;
    bool resumed_ = false;
    bool roomBackAllowed_ = true;
    bool applicationActive_ = true;
    bool pagesSettled_ = true;
    bool scoresRefreshing_ = false;
    QRectF sharedCard_;
    bool homeMarked_ = false;
    std::optional<std::string> homeResult_;
    std::optional<int> reportedSection_;
    OsuFortuneLink* fortuneLink_ = nullptr;
    /// The engine's warm-up, pending or done, while the analysis page shows.
    std::optional<core::DelayedPost> warmUp_;
};

} // namespace osu::ui
