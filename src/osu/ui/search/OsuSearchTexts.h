#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the beatmap search and set detail pages, for its QML as OsuSearchTexts.
class OsuSearchTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString filters READ filters CONSTANT FINAL)
    Q_PROPERTY(QString reset READ reset CONSTANT FINAL)
    Q_PROPERTY(QString done READ done CONSTANT FINAL)
    Q_PROPERTY(QString searchMaps READ searchMaps CONSTANT FINAL)
    Q_PROPERTY(QString cover READ cover CONSTANT FINAL)

public:
    explicit OsuSearchTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString filters();
    [[nodiscard]] static QString reset();
    [[nodiscard]] static QString done();
    [[nodiscard]] static QString searchMaps();
    [[nodiscard]] static QString cover();
};

} // namespace osu::ui
