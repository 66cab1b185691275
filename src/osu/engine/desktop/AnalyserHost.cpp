#include "osu/engine/desktop/AnalyserHost.h"

#include "osu/engine/desktop/AnalyserPage.h"
#include "osu/engine/desktop/AnalyserView.h"
#include "osu/engine/desktop/DesktopSchemeHandler.h"
#include "osu/engine/desktop/PageRequestFilter.h"

#include <QWebEngineScript>

namespace osu::engine {

QString analysisCallScript(const std::string& id, std::string_view beatmapText, const AnalysisOptions& options)
{
    const std::string call = analysisCallText(id, beatmapText, options);
    return QString::fromUtf8(call.data(), static_cast<qsizetype>(call.size()));
}

AnalyserHost::AnalyserHost(std::string filesDirectory)
    : scheme_(new DesktopSchemeHandler(std::move(filesDirectory), this))
    , filter_(new PageRequestFilter(this))
{
}

AnalyserHost::~AnalyserHost()
{
    // The page's profile uses the handler and the filter: it goes first.
    delete view_.data();
}

void AnalyserHost::ensureView()
{
    if (!view_.isNull()) {
        return;
    }
    // Each page knows which life of the engine it speaks for: a late word of a dropped page is
    // not heard.
    auto identity = std::make_shared<const AnalyserView*>(nullptr);
    auto* view = new AnalyserView(
        *scheme_, *filter_, [this, identity](const QVariant& body) { receive(*identity, body); }, this);
    *identity = view;
    connect(&view->page(), &QWebEnginePage::renderProcessTerminated, this,
        [this, view](QWebEnginePage::RenderProcessTerminationStatus, int) { ended(view); });
    view_ = view;
}

void AnalyserHost::send(
    const std::string& id, const QString& call, const std::shared_ptr<core::Channel<EngineReply>>& reply)
{
    if (view_.isNull()) {
        reply->trySend(restartedReply(id));
        return;
    }
    pending_[id] = reply;
    view_->page().runJavaScript(call, QWebEngineScript::MainWorld, [self = QPointer(this), id](const QVariant& value) {
        if (self.isNull()) {
            return;
        }
        const bool isText = value.metaType() == QMetaType::fromType<QString>();
        const std::optional<std::string> failure
            = callFailure(isText ? std::optional<std::string>(value.toString().toStdString()) : std::nullopt);
        if (failure) {
            self->complete(id, EngineReply { id, false, std::nullopt, *failure });
        }
    });
}

void AnalyserHost::forget(const std::string& id)
{
    pending_.erase(id);
}

void AnalyserHost::reset()
{
    AnalyserView* view = view_.data();
    view_ = nullptr;
    for (auto& [id, reply] : pending_) {
        reply->trySend(restartedReply({}));
    }
    pending_.clear();
    ready_ = std::make_shared<core::Latch>();
    if (view != nullptr) {
        disconnect(&view->page(), nullptr, this, nullptr);
        view->page().triggerAction(QWebEnginePage::Stop);
        // Not at once: this may run inside one of the page's own signals.
        view->deleteLater();
    }
}

qint64 AnalyserHost::renderProcessId() const
{
    return view_.isNull() ? 0 : view_->page().renderProcessPid();
}

void AnalyserHost::receive(const AnalyserView* from, const QVariant& body)
{
    if (from == nullptr || from != view_.data() || body.metaType() != QMetaType::fromType<QString>()) {
        return;
    }
    const QString text = body.toString();
    // A UTF-8 text is never shorter than its UTF-16 form, so a long one is dropped unconverted.
    if (static_cast<std::size_t>(text.size()) > kMaxEngineMessageBytes) {
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    std::optional<EngineReply> reply
        = readEngineMessage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!reply) {
        return;
    }
    if (reply->id == kReadyMessageId) {
        ready_->set();
        return;
    }
    const std::string id = reply->id;
    complete(id, std::move(*reply));
}

void AnalyserHost::ended(const AnalyserView* view)
{
    if (view == view_.data()) {
        reset();
    }
}

void AnalyserHost::complete(const std::string& id, EngineReply reply)
{
    const auto waiting = pending_.find(id);
    if (waiting == pending_.end()) {
        return;
    }
    const std::shared_ptr<core::Channel<EngineReply>> channel = waiting->second;
    pending_.erase(waiting);
    channel->trySend(std::move(reply));
}

} // namespace osu::engine
