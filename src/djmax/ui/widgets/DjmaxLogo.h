#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The DJMAX game's logo for QML: its shipped picture.
class DjmaxLogo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source CONSTANT FINAL)

public:
    explicit DjmaxLogo(QObject* parent = nullptr);

    [[nodiscard]] QUrl source() const;
};

} // namespace djmax::ui
