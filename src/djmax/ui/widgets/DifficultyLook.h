#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// How a difficulty code ("NM", "HD", "MX", "SC") is drawn: its bright colour (the fill of its
/// badge and of a selected chip) and its tone on the theme (outlines and unselected labels), and
/// the floor note of its chart ("(12.5F)", empty for an absent or blank `floor`).
class DifficultyLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY changed FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(QVariant floor READ floor WRITE setFloor NOTIFY changed FINAL)
    Q_PROPERTY(QColor bright READ bright NOTIFY changed FINAL)
    Q_PROPERTY(QColor tone READ tone NOTIFY changed FINAL)
    Q_PROPERTY(QString floorNote READ floorNote NOTIFY changed FINAL)

public:
    explicit DifficultyLook(QObject* parent = nullptr);

    [[nodiscard]] QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] QVariant floor() const { return floor_; }
    void setFloor(const QVariant& floor);

    [[nodiscard]] QColor bright() const;
    [[nodiscard]] QColor tone() const;
    [[nodiscard]] QString floorNote() const;

Q_SIGNALS:
    void changed();

private:
    QString pattern_;
    bool dark_ = true;
    QVariant floor_;
};

} // namespace djmax::ui
