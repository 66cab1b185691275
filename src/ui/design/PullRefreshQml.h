#pragma once

#include "ui/motion/PullRefresh.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The pull of a pull-to-refresh list for QML, as the singleton `PullRefresh` (PullRefreshHost's).
class PullRefreshQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PullRefresh)
    QML_SINGLETON

public:
    explicit PullRefreshQml(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    /// Whether a pull of `dragDp` released now refreshes.
    Q_INVOKABLE [[nodiscard]] static bool refreshes(qreal dragDp, bool refreshing)
    {
        return motion::pullReleaseRefreshes(dragDp, refreshing);
    }
    /// How far the indicator has come for a pull of `dragDp`.
    Q_INVOKABLE [[nodiscard]] static qreal distance(qreal dragDp) { return motion::pullIndicatorDistance(dragDp); }
};

} // namespace design
