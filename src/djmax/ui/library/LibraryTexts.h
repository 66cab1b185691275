#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace djmax::ui {

/// The fixed texts of the song library's pages, as QML's singleton `LibraryTexts`.
class LibraryTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString filterLibrary READ filterLibrary CONSTANT FINAL)
    Q_PROPERTY(QString clearFilter READ clearFilter CONSTANT FINAL)
    Q_PROPERTY(QString favouritesOnly READ favouritesOnly CONSTANT FINAL)
    Q_PROPERTY(QString difficultyTypes READ difficultyTypes CONSTANT FINAL)
    Q_PROPERTY(QString anyKeyMode READ anyKeyMode CONSTANT FINAL)
    Q_PROPERTY(QString achievement READ achievement CONSTANT FINAL)
    Q_PROPERTY(QString all READ all CONSTANT FINAL)
    Q_PROPERTY(QString achievementNote READ achievementNote CONSTANT FINAL)
    Q_PROPERTY(QString rateRange READ rateRange CONSTANT FINAL)
    Q_PROPERTY(QString rateMinimum READ rateMinimum CONSTANT FINAL)
    Q_PROPERTY(QString rateMaximum READ rateMaximum CONSTANT FINAL)
    Q_PROPERTY(QString applyRange READ applyRange CONSTANT FINAL)
    Q_PROPERTY(QString clearRange READ clearRange CONSTANT FINAL)
    Q_PROPERTY(QString packs READ packs CONSTANT FINAL)
    Q_PROPERTY(QString doneFiltering READ doneFiltering CONSTANT FINAL)
    Q_PROPERTY(QString list READ list CONSTANT FINAL)
    Q_PROPERTY(QString byLevel READ byLevel CONSTANT FINAL)
    Q_PROPERTY(QString searchAliases READ searchAliases CONSTANT FINAL)
    Q_PROPERTY(QString newestFirst READ newestFirst CONSTANT FINAL)
    Q_PROPERTY(QString oldestFirst READ oldestFirst CONSTANT FINAL)
    Q_PROPERTY(QString loadingLibrary READ loadingLibrary CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString favouriteSong READ favouriteSong CONSTANT FINAL)
    Q_PROPERTY(QString showPackInLibrary READ showPackInLibrary CONSTANT FINAL)
    Q_PROPERTY(QString notes READ notes CONSTANT FINAL)
    Q_PROPERTY(QString duration READ duration CONSTANT FINAL)
    Q_PROPERTY(QString playerScores READ playerScores CONSTANT FINAL)
    Q_PROPERTY(QString scoreCurve READ scoreCurve CONSTANT FINAL)
    Q_PROPERTY(QString dataChanges READ dataChanges CONSTANT FINAL)
    Q_PROPERTY(QString packGrid READ packGrid CONSTANT FINAL)
    Q_PROPERTY(QString expandPack READ expandPack CONSTANT FINAL)
    Q_PROPERTY(QString gameLevels READ gameLevels CONSTANT FINAL)
    Q_PROPERTY(QString perfectPlay READ perfectPlay CONSTANT FINAL)
    Q_PROPERTY(QString maxCombo READ maxCombo CONSTANT FINAL)

public:
    [[nodiscard]] static QString filterLibrary();
    [[nodiscard]] static QString clearFilter();
    [[nodiscard]] static QString favouritesOnly();
    [[nodiscard]] static QString difficultyTypes();
    [[nodiscard]] static QString anyKeyMode();
    [[nodiscard]] static QString achievement();
    [[nodiscard]] static QString all();
    [[nodiscard]] static QString achievementNote();
    [[nodiscard]] static QString rateRange();
    [[nodiscard]] static QString rateMinimum();
    [[nodiscard]] static QString rateMaximum();
    [[nodiscard]] static QString applyRange();
    [[nodiscard]] static QString clearRange();
    [[nodiscard]] static QString packs();
    [[nodiscard]] static QString doneFiltering();
    [[nodiscard]] static QString list();
    [[nodiscard]] static QString byLevel();
    [[nodiscard]] static QString searchAliases();
    [[nodiscard]] static QString newestFirst();
    [[nodiscard]] static QString oldestFirst();
    [[nodiscard]] static QString loadingLibrary();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString favouriteSong();
    [[nodiscard]] static QString showPackInLibrary();
    [[nodiscard]] static QString notes();
    [[nodiscard]] static QString duration();
    [[nodiscard]] static QString playerScores();
    [[nodiscard]] static QString scoreCurve();
    [[nodiscard]] static QString dataChanges();
    [[nodiscard]] static QString packGrid();
    [[nodiscard]] static QString expandPack();
    [[nodiscard]] static QString gameLevels();
    [[nodiscard]] static QString perfectPlay();
    [[nodiscard]] static QString maxCombo();

    /// A level chip's accessible name: "游戏等级 15".
    Q_INVOKABLE [[nodiscard]] QString gameLevel(int level) const;
    /// What the library says when its contents could not be computed.
    [[nodiscard]] static QString libraryUnavailable();
    /// What the favourite toggle says when a write fails.
    [[nodiscard]] static QString favoriteFailed();
    /// The alias search's failure, its prompt before a query and its answer without a match.
    [[nodiscard]] static QString searchUnavailable();
    [[nodiscard]] static QString aliasPrompt();
    [[nodiscard]] static QString noMatchingSong();
    /// What comes before a song's aliases.
    [[nodiscard]] static QString aliasesLabel();
    /// A chart's record block without a record, and before a player is set.
    [[nodiscard]] static QString noRecord();
    [[nodiscard]] static QString setPlayerFirst();
    /// The mark after the record footer of cached records.
    [[nodiscard]] static QString cachedMark();
    /// The detail and favourites pages' empty notes.
    [[nodiscard]] static QString songUnavailable();
    [[nodiscard]] static QString noChartsInMode();
    [[nodiscard]] static QString noFavorites();
    /// The rate range's note, refused and as a hint.
    [[nodiscard]] static QString rateRangeInvalid();
    [[nodiscard]] static QString rateRangeHint();
    /// The level view without a chart, and a chart without a record.
    [[nodiscard]] static QString noChartsMatching();
    [[nodiscard]] static QString notRecorded();
    /// The group of charts without a community floor.
    [[nodiscard]] static QString noFloor();
    /// The list without a match: no records cached for a filter that needs them, or no song.
    [[nodiscard]] static QString noRecordCache();
    [[nodiscard]] static QString noSongFound();
    /// What a link to a pack the catalog does not hold says.
    [[nodiscard]] static QString packUnavailable();
    /// "发现于 <when>": when a catalog change was found.
    [[nodiscard]] static std::string discoveredAt(const std::string& when);
    /// "曲目资料暂不可用 · <title>": a favourite the catalog no longer holds.
    [[nodiscard]] static QString songUnavailableTitled(std::int32_t title);
    /// "<count> 个谱面".
    [[nodiscard]] static QString chartCount(std::size_t count);
    /// "尚无 <mode>B 成绩缓存 · 请先查分".
    [[nodiscard]] static QString noModeCache(int mode);
    /// "社区分层 · <name>".
    [[nodiscard]] static QString floorHeading(const QString& name);
    /// "<count> 个": the charts of a floor.
    [[nodiscard]] static QString floorCount(std::size_t count);
    /// "<count> 首": the matching songs.
    [[nodiscard]] static QString songCount(std::size_t count);
    /// The filter button's name: "筛选曲库", with how many filters are chosen.
    [[nodiscard]] static QString filterLibraryChosen(int count);
};

} // namespace djmax::ui
