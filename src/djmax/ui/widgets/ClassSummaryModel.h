#pragma once

#include "djmax/domain/Record.h"
#include "ui/design/ThemePalette.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace djmax::ui {

class ClassStyleStore;

/// What the DJ CLASS summary card shows of one key mode's refresh (a djmax::Snapshot): the
/// no-class texts, or the class in its colour from "classes.json", its badge, the DJ POWER
/// figure's gradient and the board count (given as `count`, or worked out from the records
/// when it is null, again only when the records change).
class ClassSummaryModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed FINAL)
    Q_PROPERTY(QVariant count READ count WRITE setCount NOTIFY changed FINAL)
    Q_PROPERTY(design::ThemePalette palette READ palette WRITE setPalette NOTIFY changed FINAL)
    Q_PROPERTY(bool hasClass READ hasClass NOTIFY changed FINAL)
    Q_PROPERTY(int button READ button NOTIFY changed FINAL)
    Q_PROPERTY(QString keyMode READ keyMode NOTIFY changed FINAL)
    Q_PROPERTY(QString recordsNote READ recordsNote NOTIFY changed FINAL)
    Q_PROPERTY(QString classText READ classText NOTIFY changed FINAL)
    Q_PROPERTY(QString classLabel READ classLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor classColor READ classColor NOTIFY changed FINAL)
    Q_PROPERTY(bool upper READ upper NOTIFY changed FINAL)
    Q_PROPERTY(QList<QColor> gradient READ gradient NOTIFY changed FINAL)
    Q_PROPERTY(QUrl badge READ badge NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBadge READ hasBadge NOTIFY changed FINAL)
    Q_PROPERTY(double djPower READ djPower NOTIFY changed FINAL)
    Q_PROPERTY(QString contribution READ contribution NOTIFY changed FINAL)
    Q_PROPERTY(QString boardCount READ boardCount NOTIFY changed FINAL)

public:
    explicit ClassSummaryModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant snapshot() const { return snapshot_; }
    void setSnapshot(const QVariant& snapshot);
    [[nodiscard]] QVariant count() const { return count_; }
    void setCount(const QVariant& count);
    [[nodiscard]] design::ThemePalette palette() const { return palette_; }
    void setPalette(const design::ThemePalette& palette);

    [[nodiscard]] bool hasClass() const { return hasClass_; }
    [[nodiscard]] int button() const { return button_; }
    [[nodiscard]] QString keyMode() const { return keyMode_; }
    [[nodiscard]] QString recordsNote() const { return recordsNote_; }
    /// The class text exactly as stored.
    [[nodiscard]] QString classText() const { return classText_; }
    /// The class text, or "段位未知" when it is blank.
    [[nodiscard]] QString classLabel() const { return classLabel_; }
    [[nodiscard]] QColor classColor() const { return classColor_; }
    [[nodiscard]] bool upper() const { return upper_; }
    [[nodiscard]] QList<QColor> gradient() const { return gradient_; }
    /// Empty when the class has no badge.
    [[nodiscard]] QUrl badge() const { return badge_; }
    [[nodiscard]] bool hasBadge() const { return !badge_.isEmpty(); }
    [[nodiscard]] double djPower() const { return djPower_; }
    [[nodiscard]] QString contribution() const { return contribution_; }
    [[nodiscard]] QString boardCount() const { return boardCount_; }

    void classBegin() override { }
    /// Follows the DJ CLASS colours of the engine's DjmaxWidgets.
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QVariant snapshot_;
    QVariant count_;
    design::ThemePalette palette_;
    QPointer<ClassStyleStore> styles_;
    // The records the board count was last worked out for.
    std::optional<std::vector<Record>> countedRecords_;
    int countedSize_ = 0;

    bool hasClass_ = false;
    int button_ = 0;
    QString keyMode_;
    QString recordsNote_;
    QString classText_;
    QString classLabel_;
    QColor classColor_;
    bool upper_ = false;
    QList<QColor> gradient_;
    QUrl badge_;
    double djPower_ = 0;
    QString contribution_;
    QString boardCount_;
};

} // namespace djmax::ui
