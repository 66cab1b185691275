#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The DJMAX game's logo for QML: its shipped picture and the name assistive technology reads.
class DjmaxLogo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)

public:
    explicit DjmaxLogo(QObject* parent = nullptr);

    [[nodiscard]] QUrl source() const;
    /// "DJMAX".
    [[nodiscard]] QString name() const { return QStringLiteral("DJMAX"); }
};

} // namespace djmax::ui
