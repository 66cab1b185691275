#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <string>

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
    /// The goal field's note when its text is refused.
    [[nodiscard]] static QString goalInputError();
    /// The note of a stored goal that is not a number from 0 to 10000.
    [[nodiscard]] static QString invalidGoalNote();
    /// The goal panel's heading, a core::format pattern of the key mode.
    [[nodiscard]] static QString goalHeading();
    /// The current total beside the goal, a core::format pattern.
    [[nodiscard]] static QString goalCurrentLine();
    /// What stands for the current total before one is known.
    [[nodiscard]] static QString goalNoCurrent();
    /// The goal's line, a core::format pattern, and what is still missing, another.
    [[nodiscard]] static QString goalTargetLine();
    [[nodiscard]] static QString goalGapSuffix();
    /// The note under the route, and its addition when the candidates fall short.
    [[nodiscard]] static QString goalRouteNote();
    [[nodiscard]] static QString goalRouteShort();
    /// What the statistics say before a player is set.
    [[nodiscard]] static QString setPlayerFirst();
    /// The heading of the recently updated records.
    [[nodiscard]] static QString recentUpdates();
    /// A record whose update time is not known.
    [[nodiscard]] static QString updateTimeUnknown();
    /// "记录更新于 <when>".
    [[nodiscard]] static QString recordUpdated(const QString& when);
    /// "<count> 条已收录".
    [[nodiscard]] static QString recordedCount(std::size_t count);
    /// "<covered> / <total> 个谱面".
    [[nodiscard]] static QString chartCoverage(int covered, int total);
    /// The note under the coverage, with the snapshot's time.
    [[nodiscard]] static QString uncollectedNote(const QString& when);
    /// The note of statistics read from the cache, with the snapshot's time.
    [[nodiscard]] static QString cacheNote(const QString& when);
    /// "进度 <percent>%", the percent rounded to a whole number.
    [[nodiscard]] static QString tierProgress(double percent);
    /// "距 <tier> <points>", the points to the next tier with two decimals.
    [[nodiscard]] static QString tierDistance(const std::string& tier, double points);
    /// The score board's status: refreshing, no records fetched, no player set.
    [[nodiscard]] static QString refreshing();
    [[nodiscard]] static QString noRecordsYet();
    /// An empty selection, an empty board half, a board whose records lack their groups.
    [[nodiscard]] static QString noCandidates();
    [[nodiscard]] static QString noRecords();
    [[nodiscard]] static QString groupsIncomplete();
    /// The recommendations guide's toggle, open and closed.
    [[nodiscard]] static QString collapseGuide();
    [[nodiscard]] static QString openGuide();
    /// Why there is nothing to recommend when every chart is perfect.
    [[nodiscard]] static QString allPerfect();
    /// A skip the store refused, and a recommendation that failed otherwise.
    [[nodiscard]] static QString skipNotStored();
    [[nodiscard]] static QString recommendationFailed();
    /// The scores pages' failure in general.
    [[nodiscard]] static QString scoresUnavailable();
    /// The nickname shown for a player who has none.
    [[nodiscard]] static QString scorePlayer();
    /// A pick's safety: safer, or worth a try.
    [[nodiscard]] static QString saferPick();
    [[nodiscard]] static QString riskyPick();
    /// The recommendations while they are computed.
    [[nodiscard]] static QString calculating();
    /// A pick inside the board, and one that enters it.
    [[nodiscard]] static QString insideBoard();
    [[nodiscard]] static QString entersBoard();
    /// The player radar card's state and toggle, expanded and collapsed.
    [[nodiscard]] static QString radarExpanded();
    [[nodiscard]] static QString radarCollapsed();
    [[nodiscard]] static QString collapseRadar();
    [[nodiscard]] static QString expandRadar();
    /// The radar's source line without a snapshot time.
    [[nodiscard]] static QString noSnapshot();
    /// The fetch line's mark of records read from the cache, before their time.
    [[nodiscard]] static QString cachedSince();
    /// core::format patterns of the board halves: the entry line, a half not yet full, the subtotal.
    [[nodiscard]] static QString entryLinePattern();
    [[nodiscard]] static QString notFullPattern();
    [[nodiscard]] static QString subtotalPattern();
    /// core::format patterns of the selection: its count and the gap.
    [[nodiscard]] static QString selectionCountPattern();
    [[nodiscard]] static QString selectionGapPattern();
    /// core::format pattern of a song missing from the catalog.
    [[nodiscard]] static QString songNumberPattern();
    /// core::format pattern of a goal step's total after it and what remains.
    [[nodiscard]] static QString stepAfterPattern();
    /// core::format pattern of the growth's count of queries.
    [[nodiscard]] static QString queryCountPattern();
    /// core::format patterns of the player radar: its counts and an axis's raw line.
    [[nodiscard]] static QString radarCountsPattern();
    [[nodiscard]] static QString radarRawPattern();
    /// core::format pattern of why a pick is recommended.
    [[nodiscard]] static QString reasonsPattern();
    /// The radar's source line: where the features come from, as of `fetched`, and what they are.
    [[nodiscard]] static QString radarSource(const QString& fetched);
    /// "玩家特征图 · <mode>B".
    [[nodiscard]] static QString radarTitle(int mode);
    /// "玩家特征图 <mode>B：" before the radar's summary.
    [[nodiscard]] static QString radarDescription(int mode);
    /// "候补 · <count>".
    [[nodiscard]] static QString alternatesHeading(std::size_t count);
    /// The progress counts: recommended, improved, reached.
    [[nodiscard]] static QString recommendedCount(int count);
    [[nodiscard]] static QString improvedCount(int count);
    [[nodiscard]] static QString reachedCount(int count);
};

} // namespace djmax::ui
