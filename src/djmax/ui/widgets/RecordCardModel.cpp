#include "djmax/ui/widgets/RecordCardModel.h"

#include "core/record/DoubleBits.h"
#include "djmax/domain/Record.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "djmax/ui/widgets/RecordCardText.h"
#include "djmax/ui/widgets/SongLabels.h"
#include "djmax/ui/widgets/SongRef.h"

namespace djmax::ui {

RecordCardModel::RecordCardModel(QObject* parent)
    : QObject(parent)
{
    retitle();
}

void RecordCardModel::setSong(const QVariant& song)
{
    song_ = song;
    Q_EMIT songChanged();
    retitle();
}

void RecordCardModel::setRecord(const QVariant& record)
{
    record_ = record;
    const Record* found = domainValue<Record>(record);
    const Record shown = found != nullptr ? *found : Record {};
    if (!score_ || !core::sameValue(*score_, shown.score)) {
        score_ = shown.score;
        rateText_ = QString::fromStdString(RecordCardText::rate(shown.score));
    }
    if (!djpower_ || !core::sameValue(*djpower_, shown.djpower)) {
        djpower_ = shown.djpower;
        djPowerText_ = QString::fromStdString(RecordCardText::djPower(shown.djpower));
    }
    pattern_ = QString::fromStdString(shown.pattern);
    level_ = shown.level;
    songId_ = shown.title;
    Q_EMIT recordChanged();
    retitle();
}

void RecordCardModel::setResources(const QVariant& resources)
{
    resources_ = resources;
    Q_EMIT songChanged();
    retitle();
}

void RecordCardModel::setTitleLanguage(const QString& titleLanguage)
{
    if (titleLanguage != titleLanguage_) {
        titleLanguage_ = titleLanguage;
        Q_EMIT songChanged();
        retitle();
    }
}

void RecordCardModel::setContentWidth(qreal width)
{
    if (width != contentWidth_) {
        contentWidth_ = width;
        Q_EMIT contentWidthChanged();
    }
}

bool RecordCardModel::compact() const
{
    return RecordCardText::compact(contentWidth_);
}

void RecordCardModel::retitle()
{
    const auto songTitle
        = djmax::ui::songTitle(songValue(song_), resourceDataOf(resources_), titleLanguage_.toStdString());
    const QString title = QString::fromStdString(RecordCardText::title(songTitle, songId_));
    if (title != title_) {
        title_ = title;
        Q_EMIT titleChanged();
    }
}

} // namespace djmax::ui
