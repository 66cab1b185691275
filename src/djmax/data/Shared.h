#pragma once

#include "core/record/TextForm.h"

#include <memory>
#include <string>
#include <utility>

namespace djmax {

/// An immutable value that copies share. Published state is copied on every change and compared
/// before each swap, so its large parts (catalog, snapshots, history) live behind one of these:
/// a copy costs a reference count, and two copies of the same value compare equal at once.
/// Equality is still by value.
template <class T> class Shared {
public:
    /// The default value of T, shared by every default-built holder.
    Shared()
        : value_(defaultValue())
    {
    }

    /// Implicit, so fields of this type take plain values: `data.histories = std::move(points);`.
    Shared(T value)
        : value_(std::make_shared<const T>(std::move(value)))
    {
    }

    [[nodiscard]] const T& get() const noexcept { return *value_; }
    [[nodiscard]] const T& operator*() const noexcept { return *value_; }
    [[nodiscard]] const T* operator->() const noexcept { return value_.get(); }

    [[nodiscard]] friend bool operator==(const Shared& a, const Shared& b)
    {
        return a.value_ == b.value_ || *a.value_ == *b.value_;
    }

    /// The value's text form.
    [[nodiscard]] std::string toString() const
    {
        std::string text;
        core::TextForm::append(text, *value_);
        return text;
    }

private:
    static const std::shared_ptr<const T>& defaultValue()
    {
        static const std::shared_ptr<const T> value = std::make_shared<const T>();
        return value;
    }

    std::shared_ptr<const T> value_;
};

} // namespace djmax
