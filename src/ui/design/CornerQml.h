/*
 * Copies the compile-time radii into instance fields, because a MEMBER property reads a data
 * member of the object. A number changed in Corner carries over by itself, while a new radius
 * needs its own field and property here.
 */
#pragma once

#include "ui/design/Corner.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// Corner radii for QML, as the singleton `Corner`.
class CornerQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Corner)
    QML_SINGLETON
    Q_PROPERTY(int tag MEMBER tag_ CONSTANT FINAL)
    Q_PROPERTY(int small MEMBER small_ CONSTANT FINAL)
    Q_PROPERTY(int tile MEMBER tile_ CONSTANT FINAL)
    Q_PROPERTY(int card MEMBER card_ CONSTANT FINAL)
    Q_PROPERTY(int large MEMBER large_ CONSTANT FINAL)
    Q_PROPERTY(int pill MEMBER pill_ CONSTANT FINAL)

public:
    using QObject::QObject;

private:
    int tag_ = Corner::tag;
    int small_ = Corner::small;
    int tile_ = Corner::tile;
    int card_ = Corner::card;
    int large_ = Corner::large;
    int pill_ = Corner::pill;
};

} // namespace design
