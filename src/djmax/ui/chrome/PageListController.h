#pragma once

#include "djmax/ui/chrome/ScoreItems.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace djmax::ui {

class ChromeData;

/// One page list: gathers what its route and tab show from the room's data and applies the
/// built items to its keyed model, so rows keep their identity across rebuilds. The library
/// tab's own view states live here until the room's navigation state holds them.
class PageListController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(djmax::ui::ChromeData* data READ data WRITE setData NOTIFY dataChanged FINAL)
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY stateChanged FINAL)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY stateChanged FINAL)
    /// "list", "grid" or "levels".
    Q_PROPERTY(QString libraryView READ libraryView WRITE setLibraryView NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString scoreTab READ scoreTab WRITE setScoreTab NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString boardTab READ boardTab WRITE setBoardTab NOTIFY stateChanged FINAL)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY stateChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* model READ model CONSTANT FINAL)
    /// The page header's title and whether it has a back button.
    Q_PROPERTY(QString title READ title NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasBack READ hasBack NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool headingInList READ headingInList NOTIFY stateChanged FINAL)

public:
    explicit PageListController(QObject* parent = nullptr);

    [[nodiscard]] ChromeData* data() const { return data_; }
    void setData(ChromeData* data);
    [[nodiscard]] QString route() const { return route_; }
    void setRoute(const QString& route);
    [[nodiscard]] int tab() const { return tab_; }
    void setTab(int tab);
    [[nodiscard]] QString query() const { return query_; }
    void setQuery(const QString& query);
    [[nodiscard]] QString libraryView() const { return libraryView_; }
    void setLibraryView(const QString& view);
    [[nodiscard]] QString scoreTab() const { return scoreTab_; }
    void setScoreTab(const QString& tab);
    [[nodiscard]] QString boardTab() const { return boardTab_; }
    void setBoardTab(const QString& tab);
    [[nodiscard]] int mode() const { return mode_; }
    void setMode(int mode);
    [[nodiscard]] design::KeyedListModel* model() { return &model_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasBack() const;
    [[nodiscard]] bool headingInList() const;

    /// Opens or closes a pack of the grid.
    Q_INVOKABLE void togglePack(const QString& pack);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void dataChanged();
    void stateChanged();

private:
    template <class T> void assign(T& field, const T& value);
    void rebuild();
    [[nodiscard]] const ScorePresentation* presentation(std::int32_t mode);

    QPointer<ChromeData> data_;
    QString route_ = QStringLiteral("home");
    int tab_ = 3;
    QString query_;
    QString libraryView_ = QStringLiteral("list");
    QString scoreTab_ = QStringLiteral("b100");
    QString boardTab_ = QStringLiteral("new");
    int mode_ = 4;
    std::vector<std::string> expanded_;
    std::vector<std::string> collapsedSearch_;
    bool complete_ = false;
    // Built once per key mode while the snapshots stay the same.
    std::map<std::int32_t, ScorePresentation> presentations_;
    design::KeyedListModel model_;
};

} // namespace djmax::ui
