#pragma once

#include "djmax/ui/root/RoomNavigation.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// Where the DJMAX room stands, as its pages, the room frame and the host read it: the navigation,
/// what back leads to, and the pages on screen. The room's controller alone moves it, handing it
/// each new place; the navigator keeps the rules. Main only.
class RoomLocation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps where it stands.")
    Q_PROPERTY(QString route READ route NOTIFY navigationChanged FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString game READ game NOTIFY navigationChanged FINAL)
    Q_PROPERTY(int mode READ mode NOTIFY navigationChanged FINAL)
    Q_PROPERTY(int songId READ songId NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString origin READ origin NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString detailTransition READ detailTransition NOTIFY navigationChanged FINAL)
    Q_PROPERTY(QString passOrigin READ passOrigin NOTIFY navigationChanged FINAL)
    /// The route back leads to from here.
    Q_PROPERTY(QString backTarget READ backTarget NOTIFY navigationChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY navigationChanged FINAL)
    /// A screen keeps a place that back returns to (the library's, while a pack is browsed from a
    /// song detail); the tab's header then offers back.
    Q_PROPERTY(bool placeSaved READ placeSaved NOTIFY navigationChanged FINAL)
    /// The sub-page the scores tab shows ("b100" or "recommend"), as its screen reports it.
    Q_PROPERTY(QString scoreTab READ scoreTab NOTIFY navigationChanged FINAL)
    /// The page on screen: the route, or "home:" and the tab's page value on "home".
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY navigationChanged FINAL)
    /// The page of the tab, shown on "home" and beside the route on a two-pane window, and the page of
    /// the route on screen (none on "home"): { url, properties }, the properties the page is made
    /// with. Announced only when the page itself changes.
    Q_PROPERTY(QVariantMap tabPage READ tabPage NOTIFY tabPageChanged FINAL)
    Q_PROPERTY(QVariantMap routePage READ routePage NOTIFY routePageChanged FINAL)

public:
    /// Where the room stands beside its navigation: what its screens answer and whether back leads
    /// anywhere.
    struct Place {
        RoomNavigation navigation;
        bool canGoBack = false;
        bool placeSaved = false;
        QString scoreTab = QStringLiteral("b100");
    };

    explicit RoomLocation(QObject* parent = nullptr);
    ~RoomLocation() override;
    RoomLocation(const RoomLocation&) = delete;
    RoomLocation& operator=(const RoomLocation&) = delete;

    /// Takes the room's place without announcing it: its pages are announced first, its move after.
    void take(Place place);
    /// Takes the pages of the tab and of the route; each is announced apart, only when it changed.
    void showPages(QVariantMap tabPage, QVariantMap routePage);
    /// Takes the room's place and announces the move.
    void move(Place place);

    [[nodiscard]] const RoomNavigation& navigation() const { return place_.navigation; }
    [[nodiscard]] QString route() const;
    [[nodiscard]] int tab() const { return place_.navigation.tab; }
    [[nodiscard]] QString game() const;
    [[nodiscard]] int mode() const { return place_.navigation.mode; }
    [[nodiscard]] int songId() const { return place_.navigation.songId; }
    [[nodiscard]] QString pattern() const;
    [[nodiscard]] QString origin() const;
    [[nodiscard]] QString detailTransition() const;
    [[nodiscard]] QString passOrigin() const;
    [[nodiscard]] QString backTarget() const;
    [[nodiscard]] bool canGoBack() const { return place_.canGoBack; }
    [[nodiscard]] bool placeSaved() const { return place_.placeSaved; }
    [[nodiscard]] QString scoreTab() const { return place_.scoreTab; }
    [[nodiscard]] QString pageKey() const;
    [[nodiscard]] QVariantMap tabPage() const { return tabPage_; }
    [[nodiscard]] QVariantMap routePage() const { return routePage_; }
    [[nodiscard]] QUrl tabPageUrl() const;
    [[nodiscard]] QUrl routePageUrl() const;

Q_SIGNALS:
    void navigationChanged();
    // Apart, so that a route page coming or going never makes the tab's page again.
    void tabPageChanged();
    void routePageChanged();

private:
    Place place_;
    QVariantMap tabPage_;
    QVariantMap routePage_;
};

} // namespace djmax::ui
