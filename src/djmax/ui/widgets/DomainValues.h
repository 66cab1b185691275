#pragma once

#include <QVariant>

#include <memory>

namespace djmax {
struct ResourceData;
}

namespace djmax::ui {

// Domain records travel through QML as opaque values: a view-model puts a djmax::Record,
// djmax::Song or djmax::Snapshot into a QVariant, QML hands it on unchanged, and the
// widget's C++ side reads it back. Theme.resources carries the module's ResourceData as a
// shared pointer, so providing it copies nothing.

/// The record held by `value`, or null when it holds another type (or nothing).
template <typename T> [[nodiscard]] const T* domainValue(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(value.constData()) : nullptr;
}

/// What Theme.resources holds.
using SharedResourceData = std::shared_ptr<const ResourceData>;

/// The resource data a Theme.resources value carries; the empty data when it carries none.
[[nodiscard]] const ResourceData& resourceDataOf(const QVariant& resources);

} // namespace djmax::ui
