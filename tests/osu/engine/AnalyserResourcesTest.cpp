/*
 * Pins down which paths, content types and origins the embedded analyser page may use. The tests
 * call free functions that hold no state, so each case stands alone. Path rules come first, then
 * the type derived from a path, then the scheme and host checks for navigation and for requests.
 */
#include "osu/engine/AnalyserResources.h"

#include <gtest/gtest.h>

namespace osu::engine {
namespace {

TEST(AnalyserResourcesTest, ServesOnlyPathsBelowTheAnalyserFolder)
{
    for (const char* path : { "analyser/index.html", "analyser/lib/rosu.wasm", "analyser/a.b/c" }) {
        EXPECT_TRUE(isAnalyserPath(path)) << path;
    }
    // The explicit length 12 keeps the zero byte inside the string, since a plain literal would
    // end at "analyser/a". The other entries cover the bare folder, a wrong case, empty or dot
    // segments, a backslash, a leading slash and a trailing one.
    const std::vector<std::string> refused { "analyser/", "analyser", "index.html", "Analyser/index.html",
        "analyser//x", "analyser/./x", "analyser/../secret", "analyser/x/..", "analyser/a\\..\\b",
        std::string("analyser/a\0b", 12), "/analyser/index.html", "analyser/x/" };
    for (const std::string& path : refused) {
        EXPECT_FALSE(isAnalyserPath(path)) << path;
    }
}

TEST(AnalyserResourcesTest, TypesAFileByItsExtension)
{
    // Letter case in the extension does not matter, and only the last segment counts:
    // "data.dir/blob" has no extension of its own. An unlisted extension such as "htm" gets the
    // same fallback as none.
    const std::vector<std::pair<const char*, std::string_view>> types { { "analyser/index.html", "text/html" },
        { "analyser/app.JS", "text/javascript" }, { "analyser/m.mjs", "text/javascript" },
        { "analyser/r.wasm", "application/wasm" }, { "analyser/d.json", "application/json" },
        { "analyser/README.md", "text/plain" }, { "analyser/l.TXT", "text/plain" },
        { "analyser/plain", "application/octet-stream" }, { "analyser/data.dir/blob", "application/octet-stream" },
        { "analyser/x.htm", "application/octet-stream" } };
    for (const auto& [path, type] : types) {
        EXPECT_EQ(analyserContentType(path), type) << path;
    }
}

TEST(AnalyserResourcesTest, StaysOnItsOwnOrigin)
{
    EXPECT_TRUE(allowsAnalyserNavigation("qzosu", "localhost"));
    EXPECT_FALSE(allowsAnalyserNavigation("qzosu", "other"));
    EXPECT_FALSE(allowsAnalyserNavigation("https", "localhost"));
    EXPECT_FALSE(allowsAnalyserNavigation("", ""));
    for (const char* scheme : { "qzosu", "data", "blob" }) {
        EXPECT_TRUE(allowsAnalyserRequest(scheme)) << scheme;
    }
    for (const char* scheme : { "https", "http", "file", "ws", "qzpreview", "" }) {
        EXPECT_FALSE(allowsAnalyserRequest(scheme)) << scheme;
    }
}

} // namespace
} // namespace osu::engine
