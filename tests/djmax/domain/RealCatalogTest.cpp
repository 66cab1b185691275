/*
 * Runs a real song list from the shared test data through the strict song decoder, which must
 * refuse it, and through the search key functions. Both tests skip themselves when the file is not
 * there.
 */
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/text/CharClass.h"
#include "core/text/SearchKey.h"
#include "djmax/domain/CatalogJson.h"
#include "support/SharedData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace djmax {
namespace {

TEST(RealCatalog, TheOlderSongListIsRefusedForItsMissingGroup)
{
    const std::optional<std::string> text = testing_support::sharedDataFile("varchive-songs.json");
    if (!text) {
        GTEST_SKIP() << "no shared data";
    }
    // The v1 form has no newTab and writes floors as decimals: a strict reader must not guess.
    try {
        (void)core::json::decodeList(*text, decodeSong);
        // Reached only if decoding succeeds, which would mean that a missing newTab was silently
        // filled in.
        ADD_FAILURE() << "decoded";
    } catch (const core::json::JsonError& failure) {
        EXPECT_NE(std::string(failure.what()).find("newTab"), std::string::npos) << failure.what();
    }
}

TEST(RealCatalog, SearchKeysOfRealTitlesHoldOnlyLettersAndDigitsAndAreStable)
{
    const std::optional<std::string> text = testing_support::sharedDataFile("varchive-songs.json");
    if (!text) {
        GTEST_SKIP() << "no shared data";
    }
    // Uses the plain parser, because decodeSong refuses this very file.
    const core::json::Value songs = core::json::parse(*text);
    ASSERT_GT(songs.elements().size(), 700U);
    for (const core::json::Value& song : songs.elements()) {
        const std::string_view name = song.find("name")->asString();
        const std::string key = core::text::searchKey(name);
        // Building a key from a key must change nothing, so a stored key can be passed through
        // again without harm.
        EXPECT_EQ(core::text::searchKey(key), key) << name;
        EXPECT_EQ(core::text::keepLettersAndDigits(key), key) << name;
    }
}

} // namespace
} // namespace djmax
