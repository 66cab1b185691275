#include "djmax/ui/widgets/JacketModel.h"

#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/DjmaxWidgets.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "djmax/ui/widgets/SongLabels.h"
#include "djmax/ui/widgets/SongRef.h"

#include <QQmlEngine>

namespace djmax::ui {

JacketModel::JacketModel(QObject* parent)
    : QObject(parent)
{
}

void JacketModel::setSong(const QVariant& song)
{
    song_ = song;
    Q_EMIT changed();
}

void JacketModel::setResources(const QVariant& resources)
{
    resources_ = resources;
    Q_EMIT changed();
}

void JacketModel::setTitleLanguage(const QString& titleLanguage)
{
    if (titleLanguage != titleLanguage_) {
        titleLanguage_ = titleLanguage;
        Q_EMIT changed();
    }
}

void JacketModel::componentComplete()
{
    if (QQmlEngine* engine = qmlEngine(this)) {
        widgets_ = DjmaxWidgets::of(*engine);
        connect(widgets_, &DjmaxWidgets::archiveBaseUrlChanged, this, &JacketModel::changed);
        Q_EMIT changed();
    }
}

QString JacketModel::title() const
{
    const auto title = songTitle(songValue(song_), resourceDataOf(resources_), titleLanguage_.toStdString());
    return title ? QString::fromStdString(*title) : QString();
}

QString JacketModel::placeholder() const
{
    const auto title = songTitle(songValue(song_), resourceDataOf(resources_), titleLanguage_.toStdString());
    return QString::fromStdString(jacketPlaceholder(title));
}

QUrl JacketModel::url() const
{
    const Song* found = songValue(song_);
    if (found == nullptr) {
        return {};
    }
    const std::string archive = widgets_ ? widgets_->archiveBaseUrl().toStdString() : std::string();
    const auto address = jacketAddress(*found, resourceDataOf(resources_), archive);
    return address ? QUrl(QString::fromStdString(*address)) : QUrl();
}

QUrl JacketModel::source() const
{
    const QUrl address = url();
    if (address.isEmpty()) {
        return {};
    }
    // Encoded here rather than in QML: a url turned into a script string loses its own percent
    // escapes, and the provider must get back exactly the address the tone asks for.
    return QUrl(QStringLiteral("image://jackets/")
        + QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded))));
}

} // namespace djmax::ui
