#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The fixed texts of the scores pages, as QML's singleton `ScoresTexts`.
class ScoresTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString radarWithoutData READ radarWithoutData CONSTANT FINAL)
    Q_PROPERTY(QString djPowerScore READ djPowerScore CONSTANT FINAL)
    Q_PROPERTY(QString current READ current CONSTANT FINAL)
    Q_PROPERTY(QString sinceFirst READ sinceFirst CONSTANT FINAL)
    Q_PROPERTY(QString queries READ queries CONSTANT FINAL)
    Q_PROPERTY(QString scoreUnit READ scoreUnit CONSTANT FINAL)
    Q_PROPERTY(QString recommendationBasis READ recommendationBasis CONSTANT FINAL)
    Q_PROPERTY(QString hideReasons READ hideReasons CONSTANT FINAL)
    Q_PROPERTY(QString showReasons READ showReasons CONSTANT FINAL)
    Q_PROPERTY(QString another READ another CONSTANT FINAL)
    Q_PROPERTY(QString skip READ skip CONSTANT FINAL)
    Q_PROPERTY(QString allPacks READ allPacks CONSTANT FINAL)
    Q_PROPERTY(QString all READ all CONSTANT FINAL)
    Q_PROPERTY(QString coverage READ coverage CONSTANT FINAL)
    Q_PROPERTY(QString unrecorded READ unrecorded CONSTANT FINAL)
    Q_PROPERTY(QString currentCharts READ currentCharts CONSTANT FINAL)
    Q_PROPERTY(QString maxCombo READ maxCombo CONSTANT FINAL)
    Q_PROPERTY(QString tierTop50 READ tierTop50 CONSTANT FINAL)
    Q_PROPERTY(QString modeSummary READ modeSummary CONSTANT FINAL)
    Q_PROPERTY(QString totalAbout READ totalAbout CONSTANT FINAL)
    Q_PROPERTY(QString howCalculated READ howCalculated CONSTANT FINAL)
    Q_PROPERTY(QString goalPlaceholder READ goalPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString applyGoal READ applyGoal CONSTANT FINAL)
    Q_PROPERTY(QString autoRecommend READ autoRecommend CONSTANT FINAL)
    Q_PROPERTY(QString demoGoalNote READ demoGoalNote CONSTANT FINAL)
    Q_PROPERTY(QString goalHelp READ goalHelp CONSTANT FINAL)
    Q_PROPERTY(QString radarContribution READ radarContribution CONSTANT FINAL)
    Q_PROPERTY(QString radarSelection READ radarSelection CONSTANT FINAL)
    Q_PROPERTY(QString radarTheoretical READ radarTheoretical CONSTANT FINAL)
    Q_PROPERTY(QString radarDisplayed READ radarDisplayed CONSTANT FINAL)
    Q_PROPERTY(QString closeExplanation READ closeExplanation CONSTANT FINAL)
    Q_PROPERTY(QString b100 READ b100 CONSTANT FINAL)
    Q_PROPERTY(QString recommend READ recommend CONSTANT FINAL)
    Q_PROPERTY(QString exportB100 READ exportB100 CONSTANT FINAL)
    Q_PROPERTY(QString statistics READ statistics CONSTANT FINAL)
    Q_PROPERTY(QString growthCurve READ growthCurve CONSTANT FINAL)
    Q_PROPERTY(QString mainRecommendation READ mainRecommendation CONSTANT FINAL)
    Q_PROPERTY(QString chooseAsMain READ chooseAsMain CONSTANT FINAL)
    Q_PROPERTY(QString details READ details CONSTANT FINAL)
    Q_PROPERTY(QString recommendationProgress READ recommendationProgress CONSTANT FINAL)
    Q_PROPERTY(QString last30Days READ last30Days CONSTANT FINAL)
    Q_PROPERTY(QString notUpdatedNotFailed READ notUpdatedNotFailed CONSTANT FINAL)
    Q_PROPERTY(QString b70 READ b70 CONSTANT FINAL)
    Q_PROPERTY(QString basic READ basic CONSTANT FINAL)
    Q_PROPERTY(QString b30 READ b30 CONSTANT FINAL)
    Q_PROPERTY(QString newCharts READ newCharts CONSTANT FINAL)
    Q_PROPERTY(QString s10 READ s10 CONSTANT FINAL)
    Q_PROPERTY(QString selection10 READ selection10 CONSTANT FINAL)

public:
    [[nodiscard]] static QString radarWithoutData();
    [[nodiscard]] static QString djPowerScore();
    [[nodiscard]] static QString current();
    [[nodiscard]] static QString sinceFirst();
    [[nodiscard]] static QString queries();
    [[nodiscard]] static QString scoreUnit();
    [[nodiscard]] static QString recommendationBasis();
    [[nodiscard]] static QString hideReasons();
    [[nodiscard]] static QString showReasons();
    [[nodiscard]] static QString another();
    [[nodiscard]] static QString skip();
    [[nodiscard]] static QString allPacks();
    [[nodiscard]] static QString all();
    [[nodiscard]] static QString coverage();
    [[nodiscard]] static QString unrecorded();
    [[nodiscard]] static QString currentCharts();
    [[nodiscard]] static QString maxCombo();
    [[nodiscard]] static QString tierTop50();
    [[nodiscard]] static QString modeSummary();
    [[nodiscard]] static QString totalAbout();
    [[nodiscard]] static QString howCalculated();
    [[nodiscard]] static QString goalPlaceholder();
    [[nodiscard]] static QString applyGoal();
    [[nodiscard]] static QString autoRecommend();
    [[nodiscard]] static QString demoGoalNote();
    [[nodiscard]] static QString goalHelp();
    [[nodiscard]] static QString radarContribution();
    [[nodiscard]] static QString radarSelection();
    [[nodiscard]] static QString radarTheoretical();
    [[nodiscard]] static QString radarDisplayed();
    [[nodiscard]] static QString closeExplanation();
    [[nodiscard]] static QString b100();
    [[nodiscard]] static QString recommend();
    [[nodiscard]] static QString exportB100();
    [[nodiscard]] static QString statistics();
    [[nodiscard]] static QString growthCurve();
    [[nodiscard]] static QString mainRecommendation();
    [[nodiscard]] static QString chooseAsMain();
    [[nodiscard]] static QString details();
    [[nodiscard]] static QString recommendationProgress();
    [[nodiscard]] static QString last30Days();
    [[nodiscard]] static QString notUpdatedNotFailed();
    [[nodiscard]] static QString b70();
    [[nodiscard]] static QString basic();
    [[nodiscard]] static QString b30();
    [[nodiscard]] static QString newCharts();
    [[nodiscard]] static QString s10();
    [[nodiscard]] static QString selection10();

    /// The radar's note without data: "数据不足", with the reason after " · " when there is one.
    Q_INVOKABLE [[nodiscard]] QString notEnoughData(const QString& reason) const;
};

} // namespace djmax::ui
