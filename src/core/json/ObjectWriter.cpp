/*
 * Tests the mode before member() runs, so a skipped null leaves no comma.
 */
#include "core/json/ObjectWriter.h"

namespace core::json {

void ObjectWriter::null(MemberKey key)
{
    if (mode_ == WriteMode::WriteDefaults) {
        member(key).null();
    }
}

} // namespace core::json
