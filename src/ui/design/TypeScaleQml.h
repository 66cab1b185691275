/*
 * Exposes the font scale to QML as constant properties, by copying the compile-time values into
 * members when the singleton is built.
 */
#pragma once

#include "ui/design/TypeScale.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Font sizes and the fixed-pitch family for QML, as the singleton `TypeScale`.
class TypeScaleQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TypeScale)
    QML_SINGLETON
    Q_PROPERTY(int display MEMBER display_ CONSTANT FINAL)
    Q_PROPERTY(int title MEMBER title_ CONSTANT FINAL)
    Q_PROPERTY(int heading MEMBER heading_ CONSTANT FINAL)
    Q_PROPERTY(int body MEMBER body_ CONSTANT FINAL)
    Q_PROPERTY(int caption MEMBER caption_ CONSTANT FINAL)
    Q_PROPERTY(int label MEMBER label_ CONSTANT FINAL)
    Q_PROPERTY(QString monospace MEMBER monospace_ CONSTANT FINAL)

public:
    using QObject::QObject;

private:
    // A MEMBER property reads a data member of the object itself, so the static constants are
    // copied here; a size added to TypeScale reaches QML only with its own member and property.
    int display_ = TypeScale::display;
    int title_ = TypeScale::title;
    int heading_ = TypeScale::heading;
    int body_ = TypeScale::body;
    int caption_ = TypeScale::caption;
    int label_ = TypeScale::label;
    QString monospace_ = QString::fromLatin1(TypeScale::monospaceFamily);
};

} // namespace design
