// The preference file: bytes that read as a file write back as bytes that read to the same
// contents, writing is a fixed point, and the preferences read from it do not depend on the bytes'
// form; anything else is refused with the file's own failure.
#include "FuzzTarget.h"

#include "djmax/data/PreferenceFileCodec.h"
#include "djmax/data/PreferenceFileError.h"
#include "djmax/data/PreferenceMap.h"
#include "djmax/data/PreferenceReader.h"
#include "djmax/data/Preferences.h"

#include <optional>

SCORVANE_FUZZ_TARGET(preference_file)
{
    using namespace djmax;
    std::optional<PreferenceMap> contents;
    try {
        contents = decodePreferenceFile(input);
    } catch (const PreferenceFileError&) {
        return;
    }
    const std::string written = encodePreferenceFile(*contents);
    const PreferenceMap again = decodePreferenceFile(core::bytesOf(written));
    fuzz::expect(again == *contents, "a preference file reads back from the bytes written for it");
    fuzz::expect(encodePreferenceFile(again) == written, "writing the same contents gives the same bytes");
    fuzz::expect(readPreferences(again) == readPreferences(*contents), "preferences do not depend on the file's form");
}
