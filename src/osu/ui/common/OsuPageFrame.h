#pragma once

#include "ui/room/ScreenWork.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// What the osu! room tells one page list about where it stands, and what the list keeps for
/// the room: whether it is a home page (under the tab bar), whether its back-to-top button may
/// show, the work a pull starts (the host's refresh of the homes, on the home tab's page), its
/// tag ("osu-list:<route>:<section>"), and its scroll place, kept while other pages show so that
/// the page comes back where it was. Made and kept by the room, one per list. Main thread only.
class OsuPageFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The osu! room makes one frame per page list.")
    Q_PROPERTY(QString tag READ tag CONSTANT FINAL)
    Q_PROPERTY(bool home READ home CONSTANT FINAL)
    Q_PROPERTY(
        bool backToTopAllowed READ backToTopAllowed WRITE setBackToTopAllowed NOTIFY backToTopAllowedChanged FINAL)
    /// What a pull on the list refreshes, busy while it runs; null where a pull does nothing.
    Q_PROPERTY(ui::room::ScreenWork* refreshWork READ refreshWork NOTIFY refreshChanged FINAL)
    Q_PROPERTY(int index READ index NOTIFY placeChanged FINAL)
    Q_PROPERTY(qreal offset READ offset NOTIFY placeChanged FINAL)

public:
    OsuPageFrame(QString tag, bool home, QObject* parent = nullptr);

    [[nodiscard]] QString tag() const { return tag_; }
    [[nodiscard]] bool home() const { return home_; }
    [[nodiscard]] bool backToTopAllowed() const { return backToTopAllowed_; }
    void setBackToTopAllowed(bool allowed);
    [[nodiscard]] ::ui::room::ScreenWork* refreshWork() const { return refreshWork_; }
    /// A pull asks for `work` from now on.
    void offerRefresh(::ui::room::ScreenWork* work);

    /// The first item in view and how far the list has scrolled past its top, in pixels.
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] qreal offset() const { return offset_; }

    /// The list reports where it stands.
    Q_INVOKABLE void report(int index, qreal offset);
    /// The next time the list shows, it starts at its top.
    void toTop();
    /// A pull asked for a refresh.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void backToTopAllowedChanged();
    void refreshChanged();
    void placeChanged();
    void refreshRequested();

private:
    QString tag_;
    bool home_;
    bool backToTopAllowed_ = true;
    QPointer<::ui::room::ScreenWork> refreshWork_;
    int index_ = 0;
    qreal offset_ = 0;
};

} // namespace osu::ui
