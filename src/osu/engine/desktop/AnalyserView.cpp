#include "osu/engine/desktop/AnalyserView.h"

#include "osu/engine/desktop/AnalyserPage.h"
#include "osu/engine/desktop/DesktopSchemeHandler.h"
#include "osu/engine/desktop/PageRequestFilter.h"

#include "osu/engine/EngineProtocol.h"

#include "ui/web/MessageHandlerScript.h"
#include "ui/web/PageMessageBridge.h"

#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace osu::engine {

namespace {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

AnalyserView::AnalyserView(DesktopSchemeHandler& scheme, PageRequestFilter& filter,
    std::function<void(const QVariant&)> onMessage, QObject* parent)
    : QObject(parent)
{
    // Without a storage name a profile is off the record.
    profile_ = new QWebEngineProfile();
    profile_->setHttpCacheType(QWebEngineProfile::NoCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->installUrlSchemeHandler(QByteArray(kAnalyserScheme.data(), static_cast<qsizetype>(kAnalyserScheme.size())), &scheme);
    profile_->setUrlRequestInterceptor(&filter);
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);

    const QString handler = qtText(kAnalyserMessageHandler);
    channel_ = new QWebChannel();
    bridge_ = new ui::web::PageMessageBridge(std::move(onMessage), channel_);
    channel_->registerObject(handler, bridge_);

    page_ = new AnalyserPage(profile_, nullptr);
    QWebEngineScript shim;
    shim.setName(QStringLiteral("qz-message-handlers"));
    shim.setSourceCode(ui::web::messageHandlerScript(handler));
    shim.setInjectionPoint(QWebEngineScript::DocumentCreation);
    shim.setWorldId(QWebEngineScript::MainWorld);
    shim.setRunsOnSubFrames(false);
    page_->scripts().insert(shim);
    page_->setWebChannel(channel_, QWebEngineScript::MainWorld);
    page_->load(QUrl(qtText(kAnalyserPageUrl)));
}

AnalyserView::~AnalyserView()
{
    delete page_;
    delete channel_;
    delete profile_;
}

} // namespace osu::engine
