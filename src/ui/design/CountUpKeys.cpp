/*
 * Keeps the named sets in a function-local static table, so callers using the same name share
 * keys. Lookup is a linear search by QVariant equality.
 */
#include "ui/design/CountUpKeys.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace design {

CountUpKeys& CountUpKeys::named(const QString& name)
{
    static QHash<QString, std::shared_ptr<CountUpKeys>> sets;
    // The table holds pointers, so references handed out earlier stay valid when it grows and
    // rehashes.
    std::shared_ptr<CountUpKeys>& set = sets[name];
    if (!set) {
        set = std::make_shared<CountUpKeys>();
    }
    return *set;
}

bool CountUpKeys::contains(const QVariant& key) const
{
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

bool CountUpKeys::add(const QVariant& key)
{
    if (contains(key)) {
        return true;
    }
    keys_.push_back(key);
    return false;
}

} // namespace design
