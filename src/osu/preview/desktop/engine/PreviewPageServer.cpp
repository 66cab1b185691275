#include "PreviewPageServer.h"

#include "osu/preview/desktop/PreviewPageSource.h"
#include "osu/preview/desktop/engine/PreviewSchemeHandler.h"

#include "osu/preview/PreviewScheme.h"

#include "osu/engine/desktop/PageRequestFilter.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QQuickWebEngineProfile>

namespace osu::preview {

PreviewPageServer::PreviewPageServer(QObject* parent)
    : QObject(parent)
{
}

PreviewPageServer::~PreviewPageServer()
{
    release();
}

void PreviewPageServer::setSource(QObject* source)
{
    if (source != source_ && !ready_) {
        source_ = source;
        install();
        Q_EMIT changed();
    }
}

void PreviewPageServer::setProfile(QQuickWebEngineProfile* profile)
{
    if (profile != profile_ && !ready_) {
        profile_ = profile;
        install();
        Q_EMIT changed();
    }
}

void PreviewPageServer::install()
{
    auto* page = qobject_cast<PreviewPageSource*>(source_.data());
    if (page == nullptr || profile_.isNull()) {
        return;
    }
    // This library's Main is the app's: the handler's reads come back there. The app's forwarder
    // stays valid for the process, whatever it forwards to.
    core::MainDispatcher& main = page->mainDispatcher();
    if (&main != &core::Dispatchers::main()) {
        static const bool installed = [&main] {
            core::Dispatchers::installMain(&main);
            return true;
        }();
        Q_UNUSED(installed);
    }
    files_ = std::make_shared<PreviewSchemeFiles>();
    files_->set = page->servedSet();
    files_->skin = page->servedSkin();
    files_->filesDirectory = page->filesDirectory();
    // Both go with the profile, which goes with its view.
    handler_ = new PreviewSchemeHandler(files_, profile_);
    filter_ = new engine::PageRequestFilter(profile_, std::string(kPreviewScheme));
    profile_->installUrlSchemeHandler(
        QByteArray(kPreviewScheme.data(), static_cast<qsizetype>(kPreviewScheme.size())), handler_);
    profile_->setUrlRequestInterceptor(filter_);
    ready_ = true;
}

void PreviewPageServer::release()
{
    if (files_ != nullptr) {
        files_->released = true;
    }
    if (!handler_.isNull()) {
        handler_->releaseAll();
    }
}

} // namespace osu::preview
