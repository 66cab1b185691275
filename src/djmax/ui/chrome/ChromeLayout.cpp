/*
 * Turns the window's size into a cached WindowLayout and answers layout questions from that cache.
 * Both size setters end in relayout(), which alone replaces the cache. The queries convert Qt's
 * types to the plain ones the geometry functions take, and change nothing.
 */
#include "djmax/ui/chrome/ChromeLayout.h"

#include "djmax/ui/chrome/PageGeometry.h"

namespace djmax::ui {

ChromeLayout::ChromeLayout(QObject* parent)
    : QObject(parent)
{
}

// windowChanged goes out before relayout(), so its handlers still read the previous layout. A
// resize of both sides lays out twice, the first time with one new side and one old.
void ChromeLayout::setWindowWidth(qreal width)
{
    if (width != width_) {
        width_ = width;
        Q_EMIT windowChanged();
        relayout();
    }
}

void ChromeLayout::setWindowHeight(qreal height)
{
    if (height != height_) {
        height_ = height;
        Q_EMIT windowChanged();
        relayout();
    }
}

QString ChromeLayout::nav() const
{
    // A string_view need not end in a null, so the length is passed along with the pointer.
    const std::string_view name = navPlacementName(layout_.nav);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

qreal ChromeLayout::searchDockBottom() const
{
    return searchDockBottomPadding(layout_);
}

qreal ChromeLayout::pageWidth(bool inListPane) const
{
    // The ui:: is needed: inside the class the plain name finds this method and hides the free
    // function.
    return ui::pageWidth(layout_, inListPane);
}

qreal ChromeLayout::sidePadding(qreal width) const
{
    return pagePadding(layout_, static_cast<float>(width)).side;
}

qreal ChromeLayout::endPadding(qreal width) const
{
    return pagePadding(layout_, static_cast<float>(width)).end;
}

qreal ChromeLayout::listBottomPadding(
    const QString& route, int section, bool recentShown, bool keyboardUp, qreal barHeight) const
{
    // Bundles what the layout cannot know, the state of the search dock, for the free function of
    // the same name.
    const SearchDockState dock { recentShown, keyboardUp, static_cast<float>(barHeight) };
    return ui::listBottomPadding(route.toStdString(), section, layout_, dock);
}

qreal ChromeLayout::backToTopPadding(const QString& route, int tab) const
{
    return backToTopBottomPadding(route.toStdString(), tab, layout_);
}

QVariantMap ChromeLayout::pageTransition(
    const QString& from, const QString& to, const QString& detailTransition, bool reduced, bool backGesture)
{
    const PageTransition transition = ui::pageTransition(
        from.toStdString(), to.toStdString(), detailTransition.toStdString(), reduced, backGesture);
    QString motion = QStringLiteral("none");
    if (transition.motion == PageMotion::CROSSFADE) {
        motion = QStringLiteral("crossfade");
    } else if (transition.motion == PageMotion::SCALE) {
        motion = QStringLiteral("scale");
    }
    return { { QStringLiteral("motion"), motion }, { QStringLiteral("forward"), transition.forward },
        { QStringLiteral("z"), transition.zOrder } };
}

void ChromeLayout::relayout()
{
    const WindowLayout next = windowLayout(static_cast<float>(width_), static_cast<float>(height_));
    if (next != layout_) {
        // Stored before the signal so that bindings reading the properties again get the new
        // values.
        layout_ = next;
        Q_EMIT layoutChanged();
    }
}

} // namespace djmax::ui
