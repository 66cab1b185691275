/*
 * Hands each member's value to the reader of the slot with its key, then throws if a required slot
 * was never seen.
 */
#include "core/json/FieldReader.h"

namespace core::json {

void FieldReader::read()
{
    object_.members([this](std::string_view key, Cursor& value) {
        for (std::size_t tried = 0; tried < count_; ++tried) {
            // Starts after the last match and wraps, so members in slot order match at once: with
            // count_ 3 and expected_ 2, the second try turns 3 into 0.
            std::size_t i = expected_ + tried;
            if (i >= count_) {
                i -= count_;
            }
            Slot& slot = slots_[i];
            // Equal sizes and the empty() test keep front() off empty keys.
            if (slot.key.size() == key.size() && (key.empty() || slot.key.front() == key.front()) && slot.key == key) {
                // A repeated key is read again, and its last value stands, as in a tree.
                slot.reader(value, slot.field, slot.nested);
                slot.seen = true;
                expected_ = i + 1 == count_ ? 0 : i + 1;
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
