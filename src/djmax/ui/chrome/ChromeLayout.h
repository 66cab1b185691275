#pragma once

#include "djmax/ui/chrome/WindowLayout.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The room's window layout for QML: set the window's size and read where the panes and the tab
/// bar go, and the paddings that keep pages clear of them. Follows live resizes; only a change
/// of the layout value itself notifies.
class ChromeLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowChanged FINAL)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowChanged FINAL)
    Q_PROPERTY(bool twoPane READ twoPane NOTIFY layoutChanged FINAL)
    /// "BOTTOM", "RAIL" or "STRIP".
    Q_PROPERTY(QString nav READ nav NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool sideNavigation READ sideNavigation NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool stripRight READ stripRight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal railWidth READ railWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal listPaneWidth READ listPaneWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal sideBarLength READ sideBarLength CONSTANT FINAL)
    Q_PROPERTY(qreal bottomBarMaxWidth READ bottomBarMaxWidth CONSTANT FINAL)
    Q_PROPERTY(qreal contentMaxWidth READ contentMaxWidth CONSTANT FINAL)
    Q_PROPERTY(qreal searchDockBottom READ searchDockBottom NOTIFY layoutChanged FINAL)

public:
    explicit ChromeLayout(QObject* parent = nullptr);

    [[nodiscard]] qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal width);
    [[nodiscard]] qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal height);

    [[nodiscard]] const WindowLayout& layout() const { return layout_; }
    [[nodiscard]] bool twoPane() const { return layout_.twoPane; }
    [[nodiscard]] QString nav() const;
    [[nodiscard]] bool sideNavigation() const { return layout_.sideNavigation(); }
    [[nodiscard]] bool stripRight() const { return layout_.stripRight; }
    [[nodiscard]] qreal railWidth() const { return layout_.railWidth(); }
    [[nodiscard]] qreal listPaneWidth() const { return layout_.listPaneWidth; }
    [[nodiscard]] static qreal sideBarLength() { return SIDE_BAR_LENGTH; }
    [[nodiscard]] static qreal bottomBarMaxWidth() { return BOTTOM_BAR_MAX_WIDTH; }
    [[nodiscard]] static qreal contentMaxWidth() { return CONTENT_MAX_WIDTH; }
    [[nodiscard]] qreal searchDockBottom() const;

    /// A page's width in the list pane or in the detail area.
    Q_INVOKABLE [[nodiscard]] qreal pageWidth(bool inListPane) const;
    Q_INVOKABLE [[nodiscard]] qreal sidePadding(qreal pageWidth) const;
    Q_INVOKABLE [[nodiscard]] qreal endPadding(qreal pageWidth) const;
    Q_INVOKABLE [[nodiscard]] qreal listBottomPadding(
        const QString& route, int section, bool recentShown, bool keyboardUp, qreal barHeight) const;
    Q_INVOKABLE [[nodiscard]] qreal backToTopPadding(const QString& route, int tab) const;

Q_SIGNALS:
    void windowChanged();
    void layoutChanged();

private:
    void relayout();

    qreal width_ = 0;
    qreal height_ = 0;
    WindowLayout layout_;
};

} // namespace djmax::ui
