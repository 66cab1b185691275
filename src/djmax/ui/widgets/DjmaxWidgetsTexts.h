#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
};

} // namespace djmax::ui
