#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace djmax::ui {

/// What a record card shows of its record (a djmax::Record) and song (a djmax::Song or
/// null): the title, the rate and DJ POWER texts, the difficulty and level, and whether its
/// content is too narrow for the wide layout. The number texts are formatted again only when
/// their number changes.
class RecordCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant song READ song WRITE setSong NOTIFY songChanged FINAL)
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged FINAL)
    Q_PROPERTY(QVariant resources READ resources WRITE setResources NOTIFY songChanged FINAL)
    Q_PROPERTY(QString titleLanguage READ titleLanguage WRITE setTitleLanguage NOTIFY songChanged FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY contentWidthChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString rateText READ rateText NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString djPowerText READ djPowerText NOTIFY recordChanged FINAL)
    Q_PROPERTY(QString pattern READ pattern NOTIFY recordChanged FINAL)
    Q_PROPERTY(int level READ level NOTIFY recordChanged FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY contentWidthChanged FINAL)

public:
    explicit RecordCardModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant song() const { return song_; }
    void setSong(const QVariant& song);
    [[nodiscard]] QVariant record() const { return record_; }
    void setRecord(const QVariant& record);
    [[nodiscard]] QVariant resources() const { return resources_; }
    void setResources(const QVariant& resources);
    [[nodiscard]] QString titleLanguage() const { return titleLanguage_; }
    void setTitleLanguage(const QString& titleLanguage);
    [[nodiscard]] qreal contentWidth() const { return contentWidth_; }
    void setContentWidth(qreal width);

    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString rateText() const { return rateText_; }
    [[nodiscard]] QString djPowerText() const { return djPowerText_; }
    [[nodiscard]] QString pattern() const { return pattern_; }
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] bool compact() const;

Q_SIGNALS:
    void songChanged();
    void recordChanged();
    void contentWidthChanged();
    void titleChanged();

private:
    void retitle();

    QVariant song_;
    QVariant record_;
    QVariant resources_;
    QString titleLanguage_;
    qreal contentWidth_ = 0;
    QString title_;
    QString rateText_;
    QString djPowerText_;
    QString pattern_;
    int level_ = 0;
    int songId_ = 0;
    std::optional<double> score_;
    std::optional<std::optional<double>> djpower_;
};

} // namespace djmax::ui
