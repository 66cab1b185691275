#include "osu/engine/desktop/PageRequestFilter.h"

#include "osu/engine/AnalyserResources.h"

#include <QUrl>

namespace osu::engine {

PageRequestFilter::PageRequestFilter(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!allowsAnalyserRequest(info.requestUrl().scheme().toStdString())) {
        info.block(true);
    }
}

} // namespace osu::engine
