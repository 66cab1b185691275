#pragma once

#include "osu/ui/common/OsuScoresShown.h"
#include "osu/ui/scores/ScoreCardKey.h"
#include "osu/ui/scores/ScoreDetailItems.h"

#include "osu/online/OsuRecords.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace design {
class KeyedListModel;
class TransientMessages;
} // namespace design

namespace osu::online {
class OsuOnline;
class OsuScoresView;
class VeyraOnline;
} // namespace osu::online

namespace ui {
class LinkOpener;
}

namespace ui::room {
class RoomView;
class ScreenWork;
} // namespace ui::room

namespace osu::ui {

class ArtworkService;

/// The osu! room's scores tab and score detail page ("score-detail"): the list built from the
/// score view on screen (the official one, or the private server's when it is the source) as it
/// changes, what its switches, tiles and buttons ask of the view, the score opened from a tap
/// while the row still names it, and what the detail page's buttons ask of the room. Main thread.
class ScoresController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scores screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_MOC_INCLUDE("ui/platform/LinkOpener.h")
    Q_MOC_INCLUDE("osu/ui/presentation/ArtworkService.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* detailItems READ detailItems CONSTANT FINAL)
    Q_PROPERTY(osu::ui::ArtworkService* artwork READ artwork CONSTANT FINAL)
    Q_PROPERTY(ui::LinkOpener* links READ links CONSTANT FINAL)
    /// A score is open on the detail page.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged FINAL)
    /// Raised by the detail page's "重试曲绘资料": its artwork loads again.
    Q_PROPERTY(int detailRetry READ detailRetry NOTIFY selectionChanged FINAL)

public:
    struct Services {
        std::shared_ptr<osu::online::OsuOnline> online;
        ::ui::room::RoomView& view;
        design::TransientMessages& messages;
        /// Made by the screen; both become children.
        ArtworkService* artwork = nullptr;
        ::ui::LinkOpener* links = nullptr;
        ScoreDetailSites sites;
        /// The room's hand-over of a difficulty to the analysis tool (OsuRoomContext::analyse),
        /// with the options the score's mods ask for; empty where the room has no tool.
        std::function<void(const osu::online::OsuMap& map, const std::string& mods)> analyse;
        /// Where the room keeps the score open on the detail page (OsuRoomContext::selectedScore).
        OsuSelectedScore& selection;
        /// The private server's check of the open score's map runs in a child of it.
        core::Scope& scope;
        /// OsuRoomContext::showScores and pagesSettled: the room hears nothing, and lets every tap
        /// through, without them.
        std::function<void(const OsuScoresShown&)> showScores;
        std::function<bool()> pagesSettled;
        /// OsuRoomContext::shareCard; empty shares nothing.
        std::function<void(const QRectF& card)> shareCard;
        /// Where an unexpected failure of the map check goes.
        core::Scope::FailureHandler report;
    };

    explicit ScoresController(Services services, QObject* parent = nullptr);
    ~ScoresController() override;

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] design::KeyedListModel* detailItems() const { return detailItems_; }
    [[nodiscard]] ArtworkService* artwork() const { return artwork_; }
    [[nodiscard]] ::ui::LinkOpener* links() const { return links_; }
    [[nodiscard]] bool hasSelection() const { return selected_.has_value(); }
    [[nodiscard]] int detailRetry() const { return detailRetry_; }
    [[nodiscard]] const std::optional<osu::online::OsuScore>& selected() const { return selected_; }

    /// The source switch ("official" or "veyra").
    Q_INVOKABLE void selectSource(const QString& key);
    /// A mode tile (0 to 3).
    Q_INVOKABLE void selectMode(int mode);
    /// The best/recent switch ("best" or "recent").
    Q_INVOKABLE void selectKind(const QString& key);
    /// The overview's refresh button.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    /// "连接账号": the connection page.
    Q_INVOKABLE void connectAccount();
    /// A row was tapped: opens the detail page when the scores tab is the room's page in front, the
    /// room's pages stand still and the score now at `index` still has the card key `card` the row
    /// was built with; nothing otherwise. `from` is where the card stood in the window, which the
    /// detail page opens out of while the card stands for it.
    Q_INVOKABLE void openScore(int index, const QVariant& card, const QRectF& from = {});
    /// A private row's artwork retry: its map's failed check goes and it is checked again.
    Q_INVOKABLE void retryArtwork(int index, const QVariant& card);
    /// The rows on screen, by their keys in list order: the private server checks their artwork.
    Q_INVOKABLE void showRows(const QStringList& keys);
    /// The sizes of a score row at `width`: { compact, pp, accuracy }.
    Q_INVOKABLE [[nodiscard]] static QVariantMap rowSizes(qreal width);

    /// The detail page's buttons. The preview goes to "preview" handing { beatmapId, setId, title,
    /// version } of the score's difficulty.
    Q_INVOKABLE void previewSelected();
    Q_INVOKABLE void analyseSelected();
    Q_INVOKABLE void retrySelectedArtwork();

Q_SIGNALS:
    void selectionChanged();

private:
    [[nodiscard]] osu::online::OsuScoresView& current() const;
    [[nodiscard]] std::shared_ptr<osu::online::VeyraOnline> veyra() const;
    [[nodiscard]] bool tabShown() const;
    [[nodiscard]] std::optional<ScoreCardKey> currentKey(int index) const;
    void follow(const osu::online::OsuScoresView& view);
    void scheduleRebuild();
    void rebuild();
    void followPlace();
    /// Shows the score the room keeps open, decoded again only when its text changed; text that
    /// does not decode is no score.
    void followSelection();
    /// Keeps the selection's text for `score`, and shows it.
    void keepSelected(const osu::online::OsuScore& score);
    /// While the detail page shows a private-server score whose map is not yet confirmed against
    /// the official data, the server is asked about the map, once per score, key and retry.
    void followMapCheck();
    void acceptMapCheck(const osu::online::OsuMap& checked, const std::string& json, const std::string& authKey);
    void showMessage(const std::optional<std::string>& message);

    Services services_;
    design::KeyedListModel* items_;
    design::KeyedListModel* detailItems_;
    ArtworkService* artwork_;
    ::ui::LinkOpener* links_;
    std::vector<core::Subscription> feeds_;
    bool rebuildQueued_ = false;
    std::unordered_set<std::string> checkFailed_;
    /// Whose artwork checks run on the private server: this page's, compared by identity.
    std::shared_ptr<const int> artworkOwner_ = std::make_shared<const int>(0);
    bool shown_ = false;
    /// The view last told the tab became visible.
    osu::online::OsuScoresView* activated_ = nullptr;
    std::optional<osu::online::OsuScore> selected_;
    /// The selection's text that `selected_` was decoded from.
    std::optional<std::string> shownJson_;
    int detailRetry_ = 0;
    /// What the running map check is for: the score's id, the key and the retry count.
    std::optional<std::tuple<std::optional<std::int64_t>, std::string, int>> mapCheckFor_;
    /// The private server's check of the open score's map.
    ::ui::room::ScreenWork* mapCheck_ = nullptr;
    /// The tapped card and its place in the list, while it stands for the detail page.
    std::optional<std::pair<ScoreCardKey, int>> sharedCard_;
    std::optional<std::string> lastMessage_;
};

} // namespace osu::ui
