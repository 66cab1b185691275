#include "osu/engine/desktop/DesktopSchemeHandler.h"

#include "osu/engine/AnalyserResources.h"
#include "osu/engine/EngineProtocol.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include <optional>

namespace osu::engine {

namespace {

/// The whole file, from the app's resources (":/…") or from a folder.
std::optional<QByteArray> readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

QByteArray contentType(const std::string& path)
{
    const std::string_view type = analyserContentType(path);
    return QByteArray(type.data(), static_cast<qsizetype>(type.size()));
}

} // namespace

DesktopSchemeHandler::DesktopSchemeHandler(std::string filesDirectory, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , files_(std::move(filesDirectory))
    // A read that fails answers "not found" itself.
    , reads_(core::Scope::failuresHandledByTasks())
{
}

DesktopSchemeHandler::~DesktopSchemeHandler()
{
    reads_.cancel();
}

void DesktopSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(u'/')) {
        path.remove(0, 1);
    }
    const std::string decoded = path.toStdString();
    if (!url.isValid() || url.scheme().toStdString() != kAnalyserScheme || url.host().toStdString() != kAnalyserHost
        || !isAnalyserPath(decoded)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The engine deletes a job it no longer wants; the guard tells the answer not to come.
    reads_.launch(core::Dispatchers::io(), [file = files_ + "/" + decoded, decoded, job = QPointer(job)] {
        std::optional<QByteArray> bytes = readFile(file);
        core::Dispatchers::main().post([job, bytes = std::move(bytes), type = contentType(decoded)] {
            if (job.isNull()) {
                return;
            }
            if (!bytes) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            auto* body = new QBuffer(job.data());
            body->setData(*bytes);
            body->open(QIODevice::ReadOnly);
            job->reply(type, body);
        });
    });
}

} // namespace osu::engine
