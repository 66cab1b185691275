#include "core/json/FieldReader.h"

namespace core::json {

FieldReader& FieldReader::add(std::string_view key, void* field, Rule rule,
    void (*reader)(Cursor&, void*, AnyFunction), AnyFunction nested)
{
    if (count_ == kMaxFields) {
        throw DirectReadFailed {};
    }
    slots_[count_++] = Slot { key, field, rule, reader, nested, false };
    return *this;
}

void FieldReader::read()
{
    object_.members([this](std::string_view key, Cursor& value) {
        for (std::size_t i = 0; i < count_; ++i) {
            Slot& slot = slots_[i];
            if (slot.key == key) {
                // A repeated key is read again, and its last value stands, as in a tree.
                slot.reader(value, slot.field, slot.nested);
                slot.seen = true;
                return;
            }
        }
    });
    for (std::size_t i = 0; i < count_; ++i) {
        if (slots_[i].rule == Rule::Required && !slots_[i].seen) {
            throw DirectReadFailed {};
        }
    }
}

} // namespace core::json
