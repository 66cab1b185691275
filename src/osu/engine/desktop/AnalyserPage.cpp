#include "osu/engine/desktop/AnalyserPage.h"

#include "osu/engine/AnalyserResources.h"

namespace osu::engine {

AnalyserPage::AnalyserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
}

bool AnalyserPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    return allowsAnalyserNavigation(url.scheme().toStdString(), url.host().toStdString());
}

QWebEnginePage* AnalyserPage::createWindow(WebWindowType)
{
    return nullptr;
}

void AnalyserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&)
{
}

} // namespace osu::engine
