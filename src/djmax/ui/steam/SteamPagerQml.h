#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The latest-packs pager's geometry for QML (singleton `SteamPager`): the counter, the dots and the
/// page-change effects, computed by LatestPacksPager.
class SteamPagerQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SteamPager)
    QML_SINGLETON

public:
    explicit SteamPagerQml(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    Q_INVOKABLE [[nodiscard]] static QString counter(int page, int count);
    /// The page to show for the remembered `page` among `count` pages.
    Q_INVOKABLE [[nodiscard]] static int shownPage(int page, int count);
    Q_INVOKABLE [[nodiscard]] static qreal dotsWidth(int count);
    /// One map per dot: "x", "width", "t".
    Q_INVOKABLE [[nodiscard]] static QVariantList dots(int count, qreal position);
    Q_INVOKABLE [[nodiscard]] static qreal cardScale(qreal offset);
    Q_INVOKABLE [[nodiscard]] static qreal artworkScale(qreal offset);
    Q_INVOKABLE [[nodiscard]] static qreal artworkShift(qreal offset, qreal artworkWidth);
};

} // namespace djmax::ui
