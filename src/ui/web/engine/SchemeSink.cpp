#include "SchemeSink.h"

#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace ui::web {

namespace {

class RefusingHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

} // namespace

SchemeSink::SchemeSink(QObject* parent)
    : QObject(parent)
    , handler_(new RefusingHandler(this))
{
}

SchemeSink::~SchemeSink()
{
    if (profile_ && !scheme_.isEmpty()) {
        profile_->removeUrlSchemeHandler(handler_);
    }
}

QObject* SchemeSink::profile() const
{
    return profile_.data();
}

void SchemeSink::setProfile(QObject* profile)
{
    auto* next = qobject_cast<QQuickWebEngineProfile*>(profile);
    if (next == profile_) {
        return;
    }
    if (profile_) {
        profile_->removeUrlSchemeHandler(handler_);
    }
    profile_ = next;
    install();
    Q_EMIT changed();
}

void SchemeSink::setScheme(const QString& scheme)
{
    if (scheme == scheme_) {
        return;
    }
    if (profile_) {
        profile_->removeUrlSchemeHandler(handler_);
    }
    scheme_ = scheme;
    install();
    Q_EMIT changed();
}

void SchemeSink::install()
{
    if (profile_ && !scheme_.isEmpty() && profile_->urlSchemeHandler(scheme_.toUtf8()) == nullptr) {
        profile_->installUrlSchemeHandler(scheme_.toUtf8(), handler_);
    }
}

} // namespace ui::web
