#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The chips of the key-mode picker for QML: one map per key mode, 4B to 8B in order, with the
/// `mode`, its `caption` ("6B") and the `image` of its chip picture.
class ModeChipsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList chips READ chips CONSTANT FINAL)

public:
    explicit ModeChipsModel(QObject* parent = nullptr);

    [[nodiscard]] QVariantList chips() const;
};

} // namespace djmax::ui
