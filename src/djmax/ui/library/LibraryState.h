#pragma once

#include "djmax/ui/library/LevelGroup.h"
#include "djmax/ui/library/LibraryContents.h"
#include "djmax/ui/library/LibraryQuery.h"
#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryViewState.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace design {
class TransientMessages;
}

namespace ui {
class ExternalLinks;
}

namespace ui::room {
class ScreenWork;
}

namespace djmax::ui {

/// The DJMAX room's library state, as QML sees it, and the library's contents and level groups,
/// recomputed on a worker whenever an input changes. Every action of the library, detail and
/// favourites pages lands here. Inside the room, the room owns this object and the navigation
/// (route, tab, key mode, open song): they are read from it and navigating goes through it, pack
/// links included; a library on its own keeps its navigation itself.
class LibraryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::LibrarySource* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    /// The DJMAX room that owns navigation, when the library runs inside it: its route, tab, key
    /// mode and open song are read from it, and every navigation goes through it.
    Q_PROPERTY(QObject* room READ room WRITE setRoom NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY changed FINAL)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed FINAL)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed FINAL)
    /// Follows the window without touching what the pages list: a resize across the two-pane
    /// width never rebuilds their rows.
    Q_PROPERTY(bool twoPane READ twoPane WRITE setTwoPane NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed FINAL)
    Q_PROPERTY(bool newest READ newest WRITE setNewest NOTIFY changed FINAL)
    Q_PROPERTY(bool grid READ grid WRITE setGrid NOTIFY changed FINAL)
    Q_PROPERTY(bool levels READ levels WRITE setLevels NOTIFY changed FINAL)
    Q_PROPERTY(int levelMode READ levelMode WRITE setLevelMode NOTIFY changed FINAL)
    Q_PROPERTY(QString levelPattern READ levelPattern WRITE setLevelPattern NOTIFY changed FINAL)
    Q_PROPERTY(int levelLevel READ levelLevel WRITE setLevelLevel NOTIFY changed FINAL)
    Q_PROPERTY(QStringList filterPacks READ filterPacks NOTIFY changed FINAL)
    Q_PROPERTY(QStringList filterDifficulties READ filterDifficulties NOTIFY changed FINAL)
    Q_PROPERTY(bool favoritesOnly READ favoritesOnly WRITE setFavoritesOnly NOTIFY changed FINAL)
    Q_PROPERTY(QString achievement READ achievement WRITE setAchievement NOTIFY changed FINAL)
    Q_PROPERTY(QVariant rateMin READ rateMin NOTIFY changed FINAL)
    Q_PROPERTY(QVariant rateMax READ rateMax NOTIFY changed FINAL)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed FINAL)
    /// "筛选曲库", or "筛选曲库，已选 N 项" while conditions are set.
    Q_PROPERTY(QString filterDescription READ filterDescription NOTIFY changed FINAL)
    Q_PROPERTY(int songId READ songId NOTIFY changed FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed FINAL)
    Q_PROPERTY(QString detailTransition READ detailTransition NOTIFY changed FINAL)
    Q_PROPERTY(bool placeSaved READ placeSaved NOTIFY changed FINAL)
    /// Contents of a loaded catalog may be shown.
    Q_PROPERTY(bool ready READ ready NOTIFY contentsChanged FINAL)
    /// Why the contents of the current inputs could not be computed; empty when they could.
    Q_PROPERTY(QString failureText READ failureText NOTIFY contentsChanged FINAL)

public:
    /// What the library works with. Without a scope its computations run in one of its own, whose
    /// unexpected failures go nowhere but the library's page.
    struct Services {
        /// The computations run in a child of it; unexpected failures also go to `report`.
        core::Scope* scope = nullptr;
        core::Scope::FailureHandler report;
        /// Where the library's short messages go ("此曲包暂不可用"); none drops them.
        design::TransientMessages* messages = nullptr;
        /// How the song detail leaves the app (video searches); none leaves it closed.
        ::ui::ExternalLinks* links = nullptr;
        /// The contents of a query, computed on a worker: libraryContents unless given.
        std::function<LibraryContents(const LibraryQuery& query)> contents;
    };

    explicit LibraryState(QObject* parent = nullptr);
    ~LibraryState() override;

    /// Before the pages use the state.
    void setServices(Services services);
    [[nodiscard]] const Services& services() const { return services_; }

    [[nodiscard]] LibrarySource* source() const { return source_; }
    void setSource(LibrarySource* source);
    [[nodiscard]] QObject* room() const { return room_; }
    void setRoom(QObject* room);
    /// The state that lives beside `room` (made there on first use), so that every page the room
    /// loads shares one library.
    [[nodiscard]] static LibraryState* of(QObject* room);
    [[nodiscard]] const LibraryViewState& view() const { return view_; }
    /// Where the pages stand: the room's navigation inside the room, else the library's own.
    [[nodiscard]] LibraryNavigation navigation() const;
    [[nodiscard]] const LibraryContents& contents() const { return contents_; }
    [[nodiscard]] const std::vector<LevelGroup>& levelGroups() const { return groups_; }
    /// The alias dictionary the search also looks in, and the song detail shows.
    void setAliases(Shared<SongAliases> aliases);
    [[nodiscard]] const SongAliases* aliases() const { return &aliases_.get(); }

    [[nodiscard]] QString route() const { return QString::fromStdString(navigation().route); }
    void setRoute(const QString& route);
    [[nodiscard]] int tab() const { return navigation().tab; }
    void setTab(int tab);
    [[nodiscard]] int mode() const { return navigation().mode; }
    void setMode(int mode);
    [[nodiscard]] bool twoPane() const { return navigation().twoPane; }
    void setTwoPane(bool twoPane);
    [[nodiscard]] QString query() const { return QString::fromStdString(view_.typedQuery); }
    void setQuery(const QString& query);
    [[nodiscard]] bool newest() const { return view_.newest; }
    void setNewest(bool newest);
    [[nodiscard]] bool grid() const { return view_.grid; }
    void setGrid(bool grid);
    [[nodiscard]] bool levels() const { return view_.levels; }
    void setLevels(bool levels);
    [[nodiscard]] int levelMode() const { return view_.levelMode; }
    void setLevelMode(int mode);
    [[nodiscard]] QString levelPattern() const { return QString::fromStdString(view_.levelPattern); }
    void setLevelPattern(const QString& pattern);
    [[nodiscard]] int levelLevel() const { return view_.levelLevel; }
    void setLevelLevel(int level);
    [[nodiscard]] QStringList filterPacks() const;
    [[nodiscard]] QStringList filterDifficulties() const;
    [[nodiscard]] bool favoritesOnly() const { return view_.filter.favoritesOnly(); }
    void setFavoritesOnly(bool favoritesOnly);
    [[nodiscard]] QString achievement() const { return QString::fromStdString(view_.filter.achievement()); }
    void setAchievement(const QString& achievement);
    [[nodiscard]] QVariant rateMin() const;
    [[nodiscard]] QVariant rateMax() const;
    [[nodiscard]] int activeCount() const { return view_.filter.activeCount(); }
    [[nodiscard]] QString filterDescription() const;
    [[nodiscard]] int songId() const { return navigation().songId; }
    [[nodiscard]] QString pattern() const { return QString::fromStdString(navigation().pattern); }
    [[nodiscard]] QString detailTransition() const { return QString::fromStdString(navigation().detailTransition); }
    [[nodiscard]] bool placeSaved() const { return view_.libraryReturn.has_value(); }
    [[nodiscard]] bool ready() const;
    /// The shown contents were computed for the current inputs.
    [[nodiscard]] bool current() const { return upToDate(); }
    [[nodiscard]] QString failureText() const { return failureText_; }

    /// Opens song `songId`'s detail; an empty `pattern` asks for "SC", a `mode` of 0 keeps the key mode.
    Q_INVOKABLE void open(
        int songId, const QString& pattern, const QString& origin, const QString& transition, int mode);
    /// False when there was nothing to go back to.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void selectPattern(const QString& pattern);
    /// Shows the pack in the library; "此曲包暂不可用" when the catalog has no song of it. Inside
    /// the room this is the room's openPack.
    Q_INVOKABLE void openPack(const QString& code);
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void toggleSection(const QString& code);
    Q_INVOKABLE void toggleFilterPack(const QString& code);
    Q_INVOKABLE void setFilterPack(const QString& code, bool checked);
    Q_INVOKABLE void toggleDifficulty(const QString& code);
    Q_INVOKABLE void applyRange(double low, double high);
    Q_INVOKABLE void clearRange();
    Q_INVOKABLE void clearFilter();
    /// The lists report where they stand, for the saved place.
    Q_INVOKABLE void setListPosition(int index, int offset);
    Q_INVOKABLE void setLevelPosition(int index, int offset);
    /// The scroll positions of a restored place, once: {index, offset, levelIndex, levelOffset}, or
    /// an empty map when none waits.
    Q_INVOKABLE QVariantMap takeRestore();
    /// The pack to bring into view after openPack, once; empty when none waits.
    Q_INVOKABLE QString takePendingPack();

    /// For the room rebuilt in the same session: the library's state as it was kept. The list
    /// positions and the open sections' motion start afresh; a saved place stays saved.
    void restoreView(LibraryViewState view);
    /// For the room that owns the navigation: sets the library up to show pack `code`, saving the
    /// place (with `at`, the detail it is left from) unless one is saved. False, and nothing
    /// changes, when `catalog` has no song of the pack.
    bool showPack(const std::string& code, const LibraryNavigation& at, const Catalog* catalog);
    /// For the room: puts the saved place back and clears it; none when no place was saved or its
    /// text did not read. The room reopens the detail, when it asks for it and the song is known.
    std::optional<RestoredPlace> restorePlace(const Catalog* catalog);

Q_SIGNALS:
    void sourceChanged();
    void changed();
    void contentsChanged();
    void layoutChanged();

private Q_SLOTS:
    /// The room's navigation moved: what the pages read from it changed.
    void followRoom();

private:
    void update(const std::function<void(LibraryViewState&)>& edit);
    /// Changes the library's own navigation, when it runs without a room.
    void navigate(const std::function<void(LibraryViewState&, LibraryNavigation&)>& edit);
    void setFilter(LibraryFilter filter);
    void schedule();
    void compute();
    void makeWork();
    [[nodiscard]] LibraryQuery currentQuery() const;
    /// The shown contents were computed for the current inputs.
    [[nodiscard]] bool upToDate() const;
    [[nodiscard]] const Catalog* catalog() const;

    struct Inputs {
        LibraryQuery input;
        std::int32_t mode = 0;
        std::string pattern;
        std::int32_t level = 0;

        [[nodiscard]] bool operator==(const Inputs&) const = default;
    };
    struct Result {
        Inputs inputs;
        LibraryContents contents;
        std::vector<LevelGroup> groups;
    };

    [[nodiscard]] Inputs currentInputs() const;
    void computed(Result result);
    void failed(const QString& text);

    QPointer<LibrarySource> source_;
    QPointer<QObject> room_;
    QList<QMetaObject::Connection> roomConnections_;
    QMetaObject::Connection sourceConnection_;
    LibraryViewState view_;
    LibraryNavigation nav_;
    /// The room's navigation as last followed.
    LibraryNavigation followed_;
    Shared<SongAliases> aliases_;
    LibraryContents contents_;
    std::vector<LevelGroup> groups_;
    std::optional<Inputs> computedFor_;
    /// The inputs whose computation failed, so they are not tried again and again.
    std::optional<Inputs> failedFor_;
    std::optional<Inputs> running_;
    QString failureText_;
    bool computedWithCatalog_ = false;
    bool scheduled_ = false;
    Services services_;
    std::unique_ptr<core::Scope> ownScope_;
    ::ui::room::ScreenWork* work_ = nullptr;
};

} // namespace djmax::ui
