#pragma once

#include "osu/ui/profilecard/OsuCardModel.h"
#include "osu/ui/profilecard/OsuCardPreparation.h"

#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/CardBackground.h"
#include "ui/cards/page/CardChoiceModel.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace design {
class KeyedListModel;
}

namespace osu::online {
class OsuOnline;
}

namespace ui::room {
class RoomView;
class ScreenMemory;
class ScreenWork;
} // namespace ui::room

namespace osu::ui {

/// The osu! profile card's page ("profile-card"): what the user chose, the linked official player
/// and best scores of the card's mode (fetched once per mode and authorisation, 35 s at most, the
/// score page's snapshot when the fetch fails), the beatmap whose artwork a bid names (15 s), the
/// imported local background kept in step, and the export session that draws, previews, saves and
/// shares the card. The page is active while the room shows it and the official view is the score
/// source; leaving it drops what was fetched and keeps what was chosen. Main thread.
class OsuCardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile card screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// The export session (cards::ProfileCardSession).
    Q_PROPERTY(QObject* session READ sessionObject CONSTANT FINAL)
    /// The imported background of the shown authorisation; null while the page is not shown.
    Q_PROPERTY(cards::CardBackground* background READ background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(cards::CardChoiceModel* scoreChoices READ scoreChoices CONSTANT FINAL)
    Q_PROPERTY(cards::CardChoiceModel* backgroundChoices READ backgroundChoices CONSTANT FINAL)
    Q_PROPERTY(QStringList themeLabels READ themeLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList layoutLabels READ layoutLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList modeLabels READ modeLabels CONSTANT FINAL)
    Q_PROPERTY(double previewAspect READ previewAspect NOTIFY exportChanged FINAL)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY exportChanged FINAL)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY exportChanged FINAL)
    Q_PROPERTY(QString sizeLine READ sizeLine NOTIFY exportChanged FINAL)
    /// The fetch of the player's data, and of the artwork of the chosen score.
    Q_PROPERTY(ui::room::ScreenWork* fetchWork READ fetchWork CONSTANT FINAL)
    Q_PROPERTY(ui::room::ScreenWork* bidWork READ bidWork CONSTANT FINAL)

public:
    struct Services {
        std::shared_ptr<osu::online::OsuOnline> online;
        ::ui::room::RoomView& view;
        /// The fetches and renders run in children of it (the player graph's).
        core::Scope& scope;
        core::Scope::FailureHandler report;
        cards::ProfileCardSession::MakePlatform makePlatform;
        OsuCardPictureServices pictures;
        cards::CardBackground::OpenPicker openPicker;
        std::filesystem::path backgroundFolder;
        /// Who owns the card backgrounds: the signed-in account's id, or "guest".
        std::string owner;
        /// A new cover seed, 0 to 999 999.
        std::function<std::int32_t()> seed;
        /// Where the choices wait for the next room of the same opening of the player graph; null
        /// keeps them for this room alone.
        ::ui::room::ScreenMemory* memory = nullptr;
    };

    /// The screen's name in the room's memory.
    static constexpr const char* kScreen = "osu-profile-card";

    /// The page's route in the room.
    static constexpr const char* kRoute = "profile-card";

    explicit OsuCardController(Services services, QObject* parent = nullptr);
    ~OsuCardController() override;

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] cards::ProfileCardSession* session() const { return session_; }
    [[nodiscard]] QObject* sessionObject() const;
    [[nodiscard]] cards::CardBackground* background() const { return background_; }
    [[nodiscard]] cards::CardChoiceModel* scoreChoices() const { return scoreChoices_; }
    [[nodiscard]] cards::CardChoiceModel* backgroundChoices() const { return backgroundChoices_; }
    [[nodiscard]] QStringList themeLabels() const;
    [[nodiscard]] QStringList layoutLabels() const;
    [[nodiscard]] QStringList modeLabels() const;
    [[nodiscard]] double previewAspect() const;
    [[nodiscard]] bool hasPreview() const;
    [[nodiscard]] bool exportEnabled() const;
    [[nodiscard]] QString sizeLine() const;
    [[nodiscard]] ::ui::room::ScreenWork* fetchWork() const { return fetchWork_; }
    [[nodiscard]] ::ui::room::ScreenWork* bidWork() const { return bidWork_; }
    /// The fetch, the bid's artwork or an import runs: the preview dims and export waits, as the
    /// page's items and export state say.
    [[nodiscard]] bool busy() const;

    /// For tests and the benchmark: the state as it stands.
    [[nodiscard]] const OsuCardSettings& settings() const { return settings_; }
    [[nodiscard]] const OsuCardDerived& card() const { return card_; }
    [[nodiscard]] const std::optional<OsuCardFetch>& fetch() const { return fetch_; }
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool fetchLoading() const;
    [[nodiscard]] bool bidLoading() const;
    [[nodiscard]] const std::optional<std::string>& fetchMessage() const { return fetchMessage_; }
    [[nodiscard]] const std::optional<std::string>& bidMessage() const { return bidMessage_; }
    [[nodiscard]] const std::optional<std::string>& bidArtwork() const { return bidArtwork_; }
    [[nodiscard]] int sourceRevision() const { return sourceRevision_; }
    [[nodiscard]] osu::online::Ruleset ruleset() const;
    /// The guard the export session asks: the card's data is the current key's, from the current
    /// reload, and no fetch runs.
    [[nodiscard]] bool isCardFresh() const;

    Q_INVOKABLE void chooseTheme(int theme);
    Q_INVOKABLE void chooseLayout(int layout);
    /// A mode chip: another ruleset than the one shown takes it and the first best score.
    Q_INVOKABLE void chooseMode(int ruleset);
    Q_INVOKABLE void setShowScore(bool show);
    Q_INVOKABLE void setShowCover(bool show);
    Q_INVOKABLE void setShowDate(bool show);
    /// The representative score's chooser, by the entry's id.
    Q_INVOKABLE void chooseScore(const QString& id);
    /// "默认曲绘" ("default") and "指定bid曲绘" ("bid").
    Q_INVOKABLE void chooseBackground(const QString& source);
    /// The best-score artwork chooser, by the entry's id.
    Q_INVOKABLE void chooseBestBackground(const QString& id);
    /// An edit of the beatmap id field; answers what the field keeps.
    Q_INVOKABLE QString editBid(const QString& text);
    /// "使用此bid曲绘".
    Q_INVOKABLE void requestBid();
    /// The local background controls' action: "local" with an imported picture, else "default".
    Q_INVOKABLE void useLocal();
    /// "重新获取资料".
    Q_INVOKABLE void reload();
    /// The notice's button while the private server is the score source: back to the official one.
    Q_INVOKABLE void useOfficialSource();

Q_SIGNALS:
    void changed();
    void backgroundChanged();
    void exportChanged();

private:
    void follow();
    void followAuthorization(const std::string& authKey);
    void resetForAuthorization();
    void renewBackground();
    void dropRemembered();
    void setBackgroundSource(std::string_view source);
    void syncBackground();
    void update();
    void restartFetch();
    void restartBid();
    void applyFetched(std::string key, std::pair<osu::online::OsuPlayer, std::vector<osu::online::OsuScore>> data);
    void applyFetchFailure(std::string key, std::exception_ptr failure, bool timedOut);
    /// Stops the fetch for a new one or none; what it stops is not the end of a fetch.
    void stopFetch();
    /// Stops the bid lookup for a new one or none; what it stops is not the end of a lookup.
    void stopBid();
    void finishBid(std::string authKey, int request, int revision, std::optional<osu::online::OsuMap> map,
        std::exception_ptr failure, bool timedOut);
    void setFetch(std::optional<OsuCardFetch> fetch);
    void pushSession();
    [[nodiscard]] cards::ProfileCardSession::Draw drawOperation() const;
    void rebuildItems();

    Services services_;
    design::KeyedListModel* items_;
    cards::ProfileCardSession* session_;
    cards::CardChoiceModel* scoreChoices_;
    cards::CardChoiceModel* backgroundChoices_;
    cards::CardBackground* background_ = nullptr;
    std::vector<core::Subscription> feeds_;

    // Chosen on the page; kept while the room lives.
    OsuCardSettings settings_;
    // Remembered while the page shows.
    std::string authKey_;
    bool shown_ = false;
    bool active_ = false;
    int sourceRevision_ = 0;
    int bidRequest_ = 0;
    std::optional<std::string> bidMessage_;
    std::optional<std::string> bidArtwork_;
    std::optional<std::string> lastBackgroundFile_;
    std::optional<OsuCardFetch> fetch_;
    OsuCardLists lists_;
    std::optional<std::string> fetchMessage_;
    int reloadRequest_ = 0;
    OsuCardDerived card_;
    std::string pickerKey_;

    // The fetch and the bid lookup, and what they were started for.
    ::ui::room::ScreenWork* fetchWork_ = nullptr;
    bool stoppingFetch_ = false;
    std::optional<std::tuple<bool, std::string, int>> fetchStartedFor_;
    ::ui::room::ScreenWork* bidWork_ = nullptr;
    bool stoppingBid_ = false;
    std::optional<std::tuple<bool, std::string, int>> bidStartedFor_;
    bool updating_ = false;
};

} // namespace osu::ui
