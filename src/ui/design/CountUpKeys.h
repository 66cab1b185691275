#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace design {

/// The keys whose figures have counted up already in this run of the app, one set per kind
/// of figure, so that a figure counts up only the first time it is shown. Sets live until the
/// process ends; they are used on the UI thread only.
class CountUpKeys {
public:
    /// The process-wide set named `name` ("power" is the DJ POWER figure's), made on first use.
    [[nodiscard]] static CountUpKeys& named(const QString& name);

    [[nodiscard]] bool contains(const QVariant& key) const;
    /// Adds `key`; returns whether it was there already.
    bool add(const QVariant& key);

private:
    std::vector<QVariant> keys_;
};

} // namespace design
