#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/text/CharClass.h"
#include "djmax/domain/CatalogJson.h"
#include "djmax/domain/SearchKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace djmax {
namespace {

/// The archive service's song database as a real project saved it (its older v1 form), or
/// nothing when the shared data is not on this machine.
std::optional<std::string> realSongList()
{
    const char* root = std::getenv("SCORVANE_SHARED_DATA");
    if (root == nullptr) {
        return std::nullopt;
    }
    std::ifstream file(std::filesystem::path(root) / "varchive-songs.json", std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(RealCatalog, TheOlderSongListIsRefusedForItsMissingGroup)
{
    const std::optional<std::string> text = realSongList();
    if (!text) {
        GTEST_SKIP() << "no shared data";
    }
    // The v1 form has no newTab and writes floors as decimals: a strict reader must not guess.
    try {
        (void)core::json::decodeList(*text, decodeSong);
        ADD_FAILURE() << "decoded";
    } catch (const core::json::JsonError& failure) {
        EXPECT_NE(std::string(failure.what()).find("newTab"), std::string::npos) << failure.what();
    }
}

TEST(RealCatalog, SearchKeysOfRealTitlesHoldOnlyLettersAndDigitsAndAreStable)
{
    const std::optional<std::string> text = realSongList();
    if (!text) {
        GTEST_SKIP() << "no shared data";
    }
    const core::json::Value songs = core::json::parse(*text);
    ASSERT_GT(songs.elements().size(), 700U);
    for (const core::json::Value& song : songs.elements()) {
        const std::string& name = song.find("name")->asString();
        const std::string key = searchKey(name);
        EXPECT_EQ(searchKey(key), key) << name;
        EXPECT_EQ(core::text::keepLettersAndDigits(key), key) << name;
    }
}

} // namespace
} // namespace djmax
