#include "djmax/ui/widgets/ClassSummaryModel.h"

#include "djmax/data/ClassBadges.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/widgets/AssetPaths.h"
#include "djmax/ui/widgets/ClassStyleStore.h"
#include "djmax/ui/widgets/ClassSummaryText.h"
#include "djmax/ui/widgets/DjmaxWidgets.h"
#include "djmax/ui/widgets/DomainValues.h"
#include "ui/design/QtColor.h"

#include <QQmlEngine>

namespace djmax::ui {

ClassSummaryModel::ClassSummaryModel(QObject* parent)
    : QObject(parent)
{
    refresh();
}

void ClassSummaryModel::setSnapshot(const QVariant& snapshot)
{
    snapshot_ = snapshot;
    refresh();
}

void ClassSummaryModel::setCount(const QVariant& count)
{
    count_ = count;
    refresh();
}

void ClassSummaryModel::setPalette(const design::ThemePalette& palette)
{
    if (palette != palette_) {
        palette_ = palette;
        refresh();
    }
}

void ClassSummaryModel::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    styles_ = engine != nullptr ? DjmaxWidgets::of(*engine)->classStyles() : nullptr;
    if (styles_ != nullptr) {
        // The colours arrive once the shipped file has been read.
        connect(styles_, &ClassStyleStore::ready, this, &ClassSummaryModel::refresh);
        refresh();
    }
}

void ClassSummaryModel::refresh()
{
    const Snapshot* found = domainValue<Snapshot>(snapshot_);
    const Snapshot shown = found != nullptr ? *found : Snapshot {};
    const std::vector<Record>& records = shown.scores.records;

    hasClass_ = shown.djClass.has_value();
    button_ = shown.scores.button;
    keyMode_ = QString::fromStdString(ClassSummaryText::keyMode(button_));
    recordsNote_ = QString::fromStdString(ClassSummaryText::recordsNote(records.size()));

    const std::string djClass = hasClass_ ? shown.djClass->djClass : std::string();
    classText_ = QString::fromStdString(djClass);
    classLabel_ = QString::fromStdString(ClassSummaryText::classLabel(djClass));
    const motion::Color color = ClassSummaryText::classColor(
        styles_ != nullptr ? styles_->styles() : nullptr, djClass, palette_.palette().muted);
    classColor_ = design::toQColor(color);
    upper_ = ClassSummaryText::upperClass(djClass);
    gradient_.clear();
    for (const motion::Color stop : ClassSummaryText::gradient(upper_, color)) {
        gradient_.append(design::toQColor(stop));
    }
    const auto badge = classBadge(djClass);
    badge_ = badge ? AssetPaths::drawableUrl(badge->name) : QUrl();
    djPower_ = hasClass_ ? shown.djClass->djPowerConversion : 0.0;
    contribution_ = QString::fromStdString(ClassSummaryText::contribution(hasClass_ ? shown.djClass->djPowerSum : 0.0));

    int count = 0;
    if (count_.isValid() && !count_.isNull()) {
        count = count_.toInt();
    } else {
        if (!countedRecords_ || *countedRecords_ != records) {
            countedRecords_ = records;
            countedSize_ = ClassSummaryText::boardSize(records);
        }
        count = countedSize_;
    }
    boardCount_ = QString::fromStdString(ClassSummaryText::boardCount(records, count));
    Q_EMIT changed();
}

} // namespace djmax::ui
