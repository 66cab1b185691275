#pragma once

#include "djmax/data/AppData.h"
#include "djmax/ui/share/DjmaxCardData.h"
#include "djmax/ui/share/RadarAxisLook.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"
#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/CardBackground.h"
#include "ui/cards/page/CardChoiceModel.h"
#include "ui/design/KeyedListModel.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
class ResourceRoot;
}

namespace djmax::ui {

class CardArtCache;
class ClassStyleStore;
class QqAvatars;

/// The DJMAX player card's editor behind the "profile-card" page: what the user chose (theme,
/// layout, key mode, shown parts, representative song and difficulty), the card data while the page
/// shows, the background and avatar, and the export session that draws, previews, saves and shares
/// the card. The room hands it the module state and asks it for the page's items. Main thread.
class DjmaxCardEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The DJMAX room makes the card editor.")
    /// The export session (cards::ProfileCardSession).
    Q_PROPERTY(QObject* session READ sessionObject CONSTANT FINAL)
    Q_PROPERTY(cards::CardBackground* background READ background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(cards::CardChoiceModel* choices READ choices CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(int theme READ theme WRITE setTheme NOTIFY changed FINAL)
    Q_PROPERTY(int layout READ layout WRITE setLayout NOTIFY changed FINAL)
    Q_PROPERTY(QStringList themeLabels READ themeLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList layoutLabels READ layoutLabels CONSTANT FINAL)
    Q_PROPERTY(double previewAspect READ previewAspect NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed FINAL)
    Q_PROPERTY(int main READ main NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed FINAL)
    Q_PROPERTY(bool recordChecked READ recordChecked WRITE setShowRecord NOTIFY changed FINAL)
    Q_PROPERTY(bool radarEnabled READ radarEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool radarChecked READ radarChecked WRITE setShowRadar NOTIFY changed FINAL)
    Q_PROPERTY(bool showArt READ showArt WRITE setShowArt NOTIFY changed FINAL)
    Q_PROPERTY(bool showDate READ showDate WRITE setShowDate NOTIFY changed FINAL)
    Q_PROPERTY(QString songValue READ songValue NOTIFY changed FINAL)
    Q_PROPERTY(QStringList patterns READ patterns NOTIFY changed FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed FINAL)
    Q_PROPERTY(bool unplayed READ unplayed NOTIFY changed FINAL)
    Q_PROPERTY(bool fetching READ fetching NOTIFY changed FINAL)
    /// Why the local background was left off the last card; empty when it was not.
    Q_PROPERTY(QString backgroundNotice READ backgroundNotice NOTIFY changed FINAL)
    /// Why the card shows no DJ CLASS colours; empty while it does.
    Q_PROPERTY(QString classNotice READ classNotice NOTIFY changed FINAL)
    /// The save, share and size lines of the page.
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY exportStateChanged FINAL)
    Q_PROPERTY(QString sizeLine READ sizeLine NOTIFY exportStateChanged FINAL)

public:
    struct Environment {
        std::shared_ptr<const ResourceRoot> resources;
        cards::ProfileCardSession::MakePlatform makePlatform;
        /// The players' QQ avatars; null draws cards without one. Drawings hold them while they run.
        std::shared_ptr<QqAvatars> avatars;
        cards::CardBackground::OpenPicker openPicker;
        std::filesystem::path backgroundFolder;
        std::string archiveBase;
        RadarAxisLook radarLook = RadarAxisLook::standard();
    };

    /// What the room does for the editor.
    struct Operations {
        /// Refreshes the records of a key mode (the room's export fetch).
        std::function<void(std::int32_t mode)> fetch;
    };

    /// The editor's reads and writes (the class colours, the background) run in children of
    /// `scope`; unexpected failures also go to `report`.
    DjmaxCardEditor(Environment environment, Operations operations, core::Scope& scope,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~DjmaxCardEditor() override;

    /// The module state, the scores page's key mode, the storage owner ("guest" or the account id),
    /// the alias dictionary and whether the "profile-card" page is shown.
    void setAppData(AppData data);
    void setModuleMode(std::int32_t mode);
    void setStorageOwner(std::string owner);
    void setAliases(std::map<std::int32_t, std::vector<std::string>> aliases);
    void setActive(bool active);
    /// The room's fetch flag and its export error for this page and key mode (none for others).
    void setFetchState(bool fetching, std::optional<std::string> error);

    [[nodiscard]] cards::ProfileCardSession* session() const { return session_; }
    [[nodiscard]] QObject* sessionObject() const;
    [[nodiscard]] cards::CardBackground* background() const { return background_; }
    [[nodiscard]] cards::CardChoiceModel* choices() const { return choices_; }
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] const std::optional<DjmaxCardData>& data() const { return data_; }
    [[nodiscard]] DjmaxCardOptions options() const;
    [[nodiscard]] std::int64_t playerNumber() const;

    [[nodiscard]] int theme() const { return static_cast<int>(theme_); }
    void setTheme(int theme);
    [[nodiscard]] int layout() const { return static_cast<int>(layout_); }
    void setLayout(int layout);
    [[nodiscard]] QStringList themeLabels() const;
    [[nodiscard]] QStringList layoutLabels() const;
    [[nodiscard]] double previewAspect() const;
    [[nodiscard]] bool hasPreview() const { return !session_->preview().isNull(); }
    [[nodiscard]] int main() const;
    [[nodiscard]] bool hasRecord() const { return data_ && data_->input.record; }
    [[nodiscard]] bool recordChecked() const { return showRecord_ && hasRecord(); }
    void setShowRecord(bool show);
    [[nodiscard]] bool radarEnabled() const { return data_ && data_->input.radar.size() > 2; }
    [[nodiscard]] bool radarChecked() const { return showRadar_ && radarEnabled(); }
    void setShowRadar(bool show);
    [[nodiscard]] bool showArt() const { return showArt_; }
    void setShowArt(bool show);
    [[nodiscard]] bool showDate() const { return showDate_; }
    void setShowDate(bool show);
    [[nodiscard]] QString songValue() const;
    [[nodiscard]] QStringList patterns() const;
    [[nodiscard]] QString pattern() const;
    [[nodiscard]] bool unplayed() const { return hasRecord() && !data_->input.record->score; }
    [[nodiscard]] bool fetching() const { return fetching_; }
    [[nodiscard]] QString backgroundNotice() const { return QString::fromStdString(backgroundNotice_); }
    [[nodiscard]] QString classNotice() const;
    [[nodiscard]] bool exportEnabled() const;
    [[nodiscard]] QString sizeLine() const;

    /// The key-mode picker of the page.
    Q_INVOKABLE void selectMain(int mode);
    /// A song of the chooser, by its id.
    Q_INVOKABLE void selectSong(const QString& id);
    /// A difficulty chip: keeps the representative song and takes the difficulty.
    Q_INVOKABLE void selectPattern(const QString& pattern);
    /// "获取当前键位成绩".
    Q_INVOKABLE void fetch();

Q_SIGNALS:
    void changed();
    void backgroundChanged();
    void exportStateChanged();

private:
    void recompute();
    void renewBackground();
    void rebuildItems();
    void pushRequest();
    [[nodiscard]] cards::ProfileCardSession::Draw drawOperation() const;
    void setBackgroundNotice(std::string notice);

    Environment environment_;
    Operations operations_;
    core::Scope& scope_;
    core::Scope::FailureHandler report_;
    cards::ProfileCardSession* session_;
    cards::CardChoiceModel* choices_;
    design::KeyedListModel* items_;
    ClassStyleStore* styles_;
    cards::CardBackground* background_ = nullptr;
    std::shared_ptr<CardArtCache> artCache_;

    AppData appData_;
    std::int32_t moduleMode_ = 4;
    std::string storageOwner_ = "guest";
    std::map<std::int32_t, std::vector<std::string>> aliases_;
    bool active_ = false;
    bool fetching_ = false;
    std::optional<std::string> fetchError_;
    std::optional<std::int64_t> player_;

    cards::CardTheme theme_ = cards::CardTheme::Silver;
    cards::CardLayout layout_ = cards::CardLayout::Portrait;
    bool showRecord_ = true;
    bool showRadar_ = true;
    bool showArt_ = true;
    bool showDate_ = false;
    std::int32_t main_ = 4;
    std::int32_t selectedTitle_ = 0;
    std::string selectedPattern_ = "SC";
    std::optional<DjmaxCardData> data_;
    std::string backgroundNotice_;
};

} // namespace djmax::ui
