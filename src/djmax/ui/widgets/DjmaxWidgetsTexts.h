#pragma once

#include "djmax/ui/widgets/ChartFeatures.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <span>

namespace djmax::ui {

/// The fixed texts of the DJMAX widgets, as QML's singleton `DjmaxWidgetsTexts`.
class DjmaxWidgetsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString chartFeatures READ chartFeatures CONSTANT FINAL)
    Q_PROPERTY(QString noFeatureData READ noFeatureData CONSTANT FINAL)
    Q_PROPERTY(QString closeIntroduction READ closeIntroduction CONSTANT FINAL)
    Q_PROPERTY(QString powerCaption READ powerCaption CONSTANT FINAL)
    Q_PROPERTY(QString noClassHeading READ noClassHeading CONSTANT FINAL)
    Q_PROPERTY(QString logoName READ logoName CONSTANT FINAL)

public:
    [[nodiscard]] static QString chartFeatures();
    [[nodiscard]] static QString noFeatureData();
    [[nodiscard]] static QString closeIntroduction();
    [[nodiscard]] static QString powerCaption();
    [[nodiscard]] static QString noClassHeading();
    [[nodiscard]] static QString logoName();

    /// The pattern features' Chinese names and explanations, by their Korean keys.
    [[nodiscard]] static std::span<const ChartFeatureRow> chartFeatureRows();
    /// The chart radar's footer without a snapshot time.
    [[nodiscard]] static QString noSnapshot();
    /// The DJ CLASS summary: an unknown class, and records without their groups.
    [[nodiscard]] static QString unknownClass();
    [[nodiscard]] static QString groupsMissing();
    /// core::format patterns of the DJ CLASS summary: the records, the contribution, the board count.
    [[nodiscard]] static QString recordsNotePattern();
    [[nodiscard]] static QString contributionPattern();
    [[nodiscard]] static QString boardCountPattern();
    /// core::format pattern of a song missing from the catalog.
    [[nodiscard]] static QString songNumberPattern();
    /// The star strip's description around its level: "<code> 等级 <level>，满级15".
    [[nodiscard]] static QString levelWord();
    [[nodiscard]] static QString maxLevelNote();
    /// "当前值：<value>／3 · <where>": an axis's value on the chart radar.
    [[nodiscard]] static QString currentValue(int value, const QString& where);
    /// An axis's source line, as of `fetchedAt`.
    [[nodiscard]] static QString radarSource(const QString& fetchedAt);
    /// "Hangibot <where> 特征图": what the chart radar shows.
    [[nodiscard]] static QString radarDescription(const QString& where);
    /// What a card says when the DJ CLASS colours could not be read: it is drawn without them.
    [[nodiscard]] static QString classColoursUnavailable();
};

} // namespace djmax::ui
