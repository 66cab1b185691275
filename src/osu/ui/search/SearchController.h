#pragma once

#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace design {
class KeyedListModel;
}

namespace osu::online {
class OsuOnline;
class OsuSearch;
struct OsuMap;
} // namespace osu::online

namespace ui {
class LinkOpener;
}

namespace ui::room {
class RoomView;
class ScreenMemory;
} // namespace ui::room

namespace osu::ui {

class ArtworkService;

/// The osu! room's official beatmap search ("search") and set detail ("map-detail") over the
/// room's one search state: the pages' items and the filter sheet's rows built from it as it
/// changes, what the form, the sheet, the rows and the detail page's buttons ask of it, and the
/// hand-overs of a chosen difficulty to the room. The search is emptied whenever the official
/// view's readiness, configuration or authorisation changes. Main thread.
class SearchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The search screen makes its controller.")
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_MOC_INCLUDE("ui/platform/LinkOpener.h")
    Q_MOC_INCLUDE("osu/ui/presentation/ArtworkService.h")
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* detailItems READ detailItems CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* filterItems READ filterItems CONSTANT FINAL)
    Q_PROPERTY(osu::ui::ArtworkService* artwork READ artwork CONSTANT FINAL)
    Q_PROPERTY(ui::LinkOpener* links READ links CONSTANT FINAL)
    /// The filter sheet shows; kept for a room rebuilt for the same session.
    Q_PROPERTY(bool filtersOpen READ filtersOpen NOTIFY filtersOpenChanged FINAL)

public:
    struct Services {
        std::shared_ptr<osu::online::OsuOnline> online;
        /// The room's one search, over the online view's API.
        std::shared_ptr<osu::online::OsuSearch> search;
        ::ui::room::RoomView& view;
        /// Made by the screen; both become children.
        ArtworkService* artwork = nullptr;
        ::ui::LinkOpener* links = nullptr;
        /// The configured official site, whose pages the detail's links open.
        std::string siteOrigin;
        /// The room's hand-overs of a difficulty; empty ones do nothing.
        std::function<void(const osu::online::OsuMap&)> analyse;
        std::function<void(const osu::online::OsuMap&)> previewMap;
        /// Where the sheet's flag is kept; null keeps nothing.
        ::ui::room::ScreenMemory* memory = nullptr;
    };

    /// The screen's name in the room's memory.
    static constexpr const char* kScreen = "osu-search";

    explicit SearchController(Services services, QObject* parent = nullptr);
    ~SearchController() override;

    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] design::KeyedListModel* detailItems() const { return detailItems_; }
    [[nodiscard]] design::KeyedListModel* filterItems() const { return filterItems_; }
    [[nodiscard]] ArtworkService* artwork() const { return artwork_; }
    [[nodiscard]] ::ui::LinkOpener* links() const { return links_; }
    [[nodiscard]] bool filtersOpen() const { return filtersOpen_; }
    [[nodiscard]] osu::online::OsuSearch& search() const { return *services_.search; }

    /// An edit of the query: it keeps its first 300 UTF-16 units, which it returns.
    Q_INVOKABLE QString setQuery(const QString& text);
    /// The search button and Enter in the query: a new search, only while the official
    /// source is configured and ready.
    Q_INVOKABLE void submit();
    /// Enter in a bound of the sheet: where searching is possible the sheet closes, so that what
    /// the search says shows, and a new search is submitted.
    Q_INVOKABLE void submitFromFilters();
    /// A mode tab ("all", "osu", "taiko", "fruits", "mania"); the results shown follow it.
    Q_INVOKABLE void selectMode(const QString& value);
    Q_INVOKABLE void openFilters();
    /// "完成" and every dismissal of the sheet: its edits stay, and the results shown follow them.
    Q_INVOKABLE void closeFilters();
    /// A choice of the sheet ("status", "sort", "genre", "language") set to an option's value.
    Q_INVOKABLE void chooseFilter(const QString& field, const QString& value);
    /// An edit of a bound ("starsMin" … "lengthMax"): it keeps its first 12 units, which it returns.
    Q_INVOKABLE QString setBound(const QString& field, const QString& text);
    /// "重置": default filters, the search emptied, "已重置筛选"; the sheet stays open.
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void cancelSearch();
    /// The load-more button: the next page, only while nothing runs and the source is configured.
    Q_INVOKABLE void loadMore();
    /// A result row: opens the set of that id while it is still listed, then the detail page.
    Q_INVOKABLE void openSet(const QString& setId);
    /// "连接账号": the connection page, once the official view is ready.
    Q_INVOKABLE void connectAccount();

    /// A difficulty picked in the detail page's menu, by its id's decimal text.
    Q_INVOKABLE void chooseMap(const QString& mapId);
    /// "重试加载详情": the opened set fetched again for the same preferred difficulty.
    Q_INVOKABLE void retryDetail();
    /// "预览此难度" and "使用 mania 分析" on the chosen difficulty, which must have an id.
    Q_INVOKABLE void previewChosen();
    Q_INVOKABLE void analyseChosen();

Q_SIGNALS:
    void filtersOpenChanged();

private:
    [[nodiscard]] bool searchPossible() const;
    /// Shown results follow the form's mode and filters where searching is possible.
    void refreshResults();
    void watchOnline();
    void scheduleRebuild();
    void rebuild();
    void setFiltersOpen(bool open);

    Services services_;
    design::KeyedListModel* items_;
    design::KeyedListModel* detailItems_;
    design::KeyedListModel* filterItems_;
    ArtworkService* artwork_;
    ::ui::LinkOpener* links_;
    std::vector<core::Subscription> feeds_;
    bool rebuildQueued_ = false;
    bool filtersOpen_ = false;
    /// The official view's readiness, configuration and authorisation the search was last emptied for.
    std::optional<std::tuple<bool, bool, std::string>> access_;
};

} // namespace osu::ui
