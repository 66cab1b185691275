/*
 * Holds the header inputs set from QML and works out the answers from them on each read, with
 * nothing cached. Setters go through assign, which emits the one changed signal shared by all the
 * properties, so a single change makes bindings read shown, title and backShown again.
 */
#include "djmax/ui/chrome/PageHeaderController.h"

#include "djmax/ui/chrome/PageHeaderRules.h"

#include <string>

namespace djmax::ui {

PageHeaderController::PageHeaderController(QObject* parent)
    : QObject(parent)
{
}

// Emits after the field is stored, so a handler that reads back sees the new value; writing an
// equal value emits nothing.
template <typename T> void PageHeaderController::assign(T& field, const T& value)
{
    if (field != value) {
        field = value;
        Q_EMIT changed();
    }
}

void PageHeaderController::setRoute(const QString& route)
{
    assign(route_, route);
}

void PageHeaderController::setSection(int section)
{
    assign(section_, section);
}

void PageHeaderController::setScoreTab(const QString& scoreTab)
{
    assign(scoreTab_, scoreTab);
}

void PageHeaderController::setLibraryPlaceSaved(bool saved)
{
    assign(libraryPlaceSaved_, saved);
}

void PageHeaderController::setHelpTopicTitle(const QString& title)
{
    assign(helpTopicTitle_, title);
}

bool PageHeaderController::shown() const
{
    return headers::shown(route_.toStdString());
}

QString PageHeaderController::title() const
{
    // HeaderPage only views its strings, so these copies must stay alive until headers::title
    // returns.
    const std::string route = route_.toStdString();
    const std::string scoreTab = scoreTab_.toStdString();
    const std::string helpTopicTitle = helpTopicTitle_.toStdString();
    return QString::fromStdString(headers::title({ route, section_, scoreTab, libraryPlaceSaved_, helpTopicTitle }));
}

bool PageHeaderController::backShown() const
{
    const std::string route = route_.toStdString();
    // The two empty fields are ones that headers::backShown does not read.
    return headers::backShown({ route, section_, {}, libraryPlaceSaved_, {} });
}

} // namespace djmax::ui
