#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// A pack's badge: its name on a plate in the pack's look from the resource data (a slanted
/// plate with its gradient, border, text paint and shadow), or on a neutral rounded plate when
/// the data has no readable look for the code. Colours from data never reach the painter unchecked.
class PackBadgePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PackBadgePlate)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    /// The pack's name; the code is shown without one.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    /// Theme.resources.
    Q_PROPERTY(QVariant resources READ resources WRITE setResources NOTIFY changed FINAL)
    Q_PROPERTY(QColor panelColor READ panelColor WRITE setPanelColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed FINAL)
    /// The data's look for the code could be drawn.
    Q_PROPERTY(bool styled READ styled NOTIFY changed FINAL)

public:
    explicit PackBadgePainter(QQuickItem* parent = nullptr);

    [[nodiscard]] QString code() const { return code_; }
    void setCode(const QString& code);
    [[nodiscard]] QString name() const { return name_; }
    void setName(const QString& name);
    [[nodiscard]] QVariant resources() const { return resources_; }
    void setResources(const QVariant& resources);
    [[nodiscard]] QColor panelColor() const { return panelColor_; }
    void setPanelColor(const QColor& color);
    [[nodiscard]] QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    [[nodiscard]] bool styled() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QString code_;
    QString name_;
    QVariant resources_;
    QColor panelColor_ { Qt::gray };
    QColor textColor_ { Qt::black };
};

} // namespace djmax::ui
