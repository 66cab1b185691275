// Resource documents: a saved envelope or shipped data that decodes writes back as text that
// decodes to the same records, and the rules judge the written records as they judged the read.
#include "FuzzTarget.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "djmax/data/ResourceEnvelope.h"
#include "djmax/data/ResourceRules.h"

#include <charconv>
#include <optional>

namespace {

using core::json::Value;

bool passesRules(const djmax::ResourceData& data)
{
    try {
        djmax::checkResourceData(data);
        return true;
    } catch (const core::InvalidArgument&) {
        return false;
    }
}

void checkKeys(const djmax::ResourceData& data)
{
    for (const auto& [key, supplement] : data.supplements) {
        if (djmax::isSongNumberKey(key)) {
            std::int64_t number = -1;
            const auto [end, error]
                = std::from_chars(key.data() + (key.starts_with('+') ? 1 : 0), key.data() + key.size(), number);
            fuzz::expect(error == std::errc() && end == key.data() + key.size() && number >= 0 && number <= INT32_MAX,
                "a song-number key is a number from 0 that fits 32 bits");
        }
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(resources)
{
    using namespace djmax;
    std::optional<Value> tree;
    try {
        tree = core::json::parse(fuzz::asText(input));
    } catch (const core::json::JsonError&) {
        return;
    }
    try {
        const ResourceData data = decodeResourceData(*tree);
        const ResourceData again = core::json::decode(core::json::encode(data, encodeResourceData), decodeResourceData);
        fuzz::expect(again == data, "resource data reads back from its text");
        fuzz::expect(passesRules(again) == passesRules(data), "written resource data passes the rules as read");
        checkKeys(data);
    } catch (const core::json::JsonError&) {
    }
    try {
        const ResourceEnvelope envelope = decodeResourceEnvelope(*tree);
        const std::string written = core::json::encode(envelope, encodeResourceEnvelope);
        const ResourceEnvelope again = core::json::decode(written, decodeResourceEnvelope);
        fuzz::expect(again == envelope, "a resource envelope reads back from its text");
        fuzz::expect(isCompatible(again.manifest, 1) == isCompatible(envelope.manifest, 1),
            "a written manifest is as compatible as the read one");
    } catch (const core::json::JsonError&) {
    }
}
