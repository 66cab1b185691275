#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// How an achievement's filter chip looks for QML: MAX COMBO for the kind "mc", PERFECT PLAY for
/// any other; its label, its bright colour, its tone on the theme, and the part of its picture
/// that serves as its icon.
class AchievementChipModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
    Q_PROPERTY(QColor bright READ bright NOTIFY changed FINAL)
    Q_PROPERTY(QColor tone READ tone NOTIFY changed FINAL)
    Q_PROPERTY(QUrl image READ image NOTIFY changed FINAL)
    /// The icon's rectangle in the picture.
    Q_PROPERTY(QRectF source READ source NOTIFY changed FINAL)

public:
    explicit AchievementChipModel(QObject* parent = nullptr);

    [[nodiscard]] QString kind() const { return kind_; }
    void setKind(const QString& kind);
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);

    [[nodiscard]] QString label() const;
    [[nodiscard]] QColor bright() const;
    [[nodiscard]] QColor tone() const;
    [[nodiscard]] QUrl image() const;
    [[nodiscard]] QRectF source() const;

Q_SIGNALS:
    void changed();

private:
    QString kind_;
    bool dark_ = true;
};

} // namespace djmax::ui
