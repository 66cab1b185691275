/*
 * Turns a picture's URL into one colour without blocking the UI thread. setSource() clears the old
 * tone and calls fetch(), whose finished reply goes to sample(); that decodes on a pool thread and
 * posts the result back to the application's thread. generation_ ties these steps together: each
 * fetch raises it, and a step holding an older number drops its result.
 */
#include "djmax/ui/design/JacketTone.h"

#include "djmax/ui/design/JacketToneMean.h"
#include "djmax/ui/design/QtColor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QThreadPool>

#include <vector>

namespace djmax::ui {

namespace {

constexpr int kSampleSize = 12;

std::optional<Color> toneOf(const QByteArray& bytes)
{
    // The buffer must outlive the reader, which reads from it through a plain pointer.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Both sides are forced to 12 whatever the aspect ratio, so at most 144 pixels are averaged.
    reader.setScaledSize(QSize(kSampleSize, kSampleSize));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    // Converting a null image gives a null image, so this one check covers a failed read too.
    if (image.isNull()) {
        return std::nullopt;
    }
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            pixels.push_back(Color { image.pixel(x, y) });
        }
    }
    return jacketToneMean(pixels);
}

} // namespace

JacketTone::JacketTone(QObject* parent)
    : QObject(parent)
{
}

JacketTone::~JacketTone()
{
    if (reply_) {
        reply_->abort();
    }
}

void JacketTone::setSource(const QUrl& source)
{
    if (source == source_) {
        return;
    }
    source_ = source;
    Q_EMIT sourceChanged();
    // An invalid colour makes hasTone() false, so the previous picture's tone is not shown for the
    // new source.
    setTone(QColor());
    fetch();
}

void JacketTone::fetch()
{
    // Raised before abort(), which emits finished() at once: the old handler then compares, say, 5
    // with 6, and returns without ending the loading of the new fetch. An empty source raises it
    // too, which discards a sample still being decoded.
    ++generation_;
    if (reply_) {
        reply_->abort();
    }
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* network = engine != nullptr ? engine->networkAccessManager() : nullptr;
    if (source_.isEmpty() || network == nullptr) {
        setLoading(false);
        return;
    }
    setLoading(true);
    QNetworkReply* reply = network->get(QNetworkRequest(source_));
    reply_ = reply;
    const quint64 generation = generation_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != generation_) {
            return;
        }
        if (reply->error() == QNetworkReply::NoError) {
            sample(reply);
        } else {
            setLoading(false);
        }
    });
}

// Decoding stays off the UI thread; only a result for the current source is kept.
void JacketTone::sample(QNetworkReply* reply)
{
    // Read here because the reply belongs to this thread and is already due for deletion; the
    // worker gets only the bytes.
    const QByteArray bytes = reply->readAll();
    const quint64 generation = generation_;
    // The worker merely carries this pointer; it is tested and used in the posted call, on the
    // application's thread.
    QPointer<JacketTone> self(this);
    QThreadPool::globalInstance()->start([self, bytes, generation] {
        const std::optional<Color> tone = toneOf(bytes);
        // The application outlives every tone; the tone itself may be gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, tone] {
                if (!self || generation != self->generation_) {
                    return;
                }
                // Without a tone the colour stays invalid. Loading ends last, so a listener to
                // loadingChanged() already finds the tone.
                if (tone) {
                    self->setTone(toQColor(*tone));
                }
                self->setLoading(false);
            },
            Qt::QueuedConnection);
    });
}

void JacketTone::setLoading(bool loading)
{
    if (loading != loading_) {
        loading_ = loading;
        Q_EMIT loadingChanged();
    }
}

void JacketTone::setTone(const QColor& tone)
{
    if (tone != tone_) {
        tone_ = tone;
        Q_EMIT toneChanged();
    }
}

} // namespace djmax::ui
