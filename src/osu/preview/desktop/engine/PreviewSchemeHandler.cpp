#include "osu/preview/desktop/engine/PreviewSchemeHandler.h"

#include "osu/preview/desktop/engine/PreviewFileStream.h"

#include "osu/preview/PreviewScheme.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include <sys/stat.h>

namespace osu::preview {

namespace {

QByteArray typeOf(const std::string& path)
{
    const std::string_view type = previewContentType(path);
    return QByteArray(type.data(), static_cast<qsizetype>(type.size()));
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

PreviewSchemeHandler::PreviewSchemeHandler(std::shared_ptr<PreviewSchemeFiles> files, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , files_(std::move(files))
    // A read that fails answers "not found" itself.
    , reads_(core::Scope::failuresHandledByTasks())
{
}

PreviewSchemeHandler::~PreviewSchemeHandler()
{
    reads_.cancel();
}

void PreviewSchemeHandler::releaseAll()
{
    reads_.cancel();
    for (const QPointer<QIODevice>& device : streams_) {
        if (auto* stream = qobject_cast<PreviewFileStream*>(device.data())) {
            stream->stop();
        }
    }
    streams_.clear();
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    QString decoded = url.path(QUrl::FullyDecoded);
    if (decoded.startsWith(u'/')) {
        decoded.remove(0, 1);
    }
    const std::string path = decoded.toStdString();
    const PreviewRoute route = files_->released || !url.isValid()
        ? PreviewRoute::Refused
        : routePreviewRequest(url.scheme().toStdString(), url.host().toStdString(), path, files_->set.has_value(),
            files_->skin.has_value());
    switch (route) {
    case PreviewRoute::Refused:
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    case PreviewRoute::Set:
        stream(job, files_->set->path);
        return;
    case PreviewRoute::Skin:
        stream(job, files_->skin->path);
        return;
    case PreviewRoute::Page:
        break;
    }
    // The engine deletes a job it no longer wants; the guard tells the answer not to come.
    reads_.launch(core::Dispatchers::io(),
        [file = QString::fromStdString(files_->filesDirectory + "/" + path), type = typeOf(path), files = files_,
            job = QPointer(job)] {
            std::optional<QByteArray> bytes = readWhole(file);
            core::Dispatchers::main().post([job, bytes = std::move(bytes), type, files] {
                if (job.isNull() || files->released) {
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

void PreviewSchemeHandler::stream(QWebEngineUrlRequestJob* job, const std::string& path)
{
    reads_.launch(core::Dispatchers::io(), [self = QPointer(this), path, files = files_, job = QPointer(job)] {
        struct stat info { };
        const bool readable = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        const qint64 size = readable ? static_cast<qint64>(info.st_size) : -1;
        core::Dispatchers::main().post([self, job, files, path, size] {
            if (self.isNull() || job.isNull() || files->released) {
                return;
            }
            if (size < 0) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            auto* body = new PreviewFileStream(QString::fromStdString(path), size, job.data());
            std::erase_if(self->streams_, [](const QPointer<QIODevice>& d) { return d.isNull(); });
            self->streams_.emplace_back(body);
            job->reply(QByteArrayLiteral("application/octet-stream"), body);
        });
    });
}

} // namespace osu::preview
