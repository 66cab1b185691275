// What the analysis page may load and where it may go, with pages written by each test into a
// root of its own: its files come only through the scheme handler, and nothing leaves the app.
#include "WorkerCall.h"

#include "osu/engine/desktop/DesktopWebAnalyser.h"

#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace osu::engine {
namespace {

namespace fs = std::filesystem;
using osu_tests::WorkerCall;

// Posts "ready", then answers each request with what `probe(request)` resolves to, as lines.
constexpr const char* kProbePage = R"(<!doctype html>
<meta charset="utf-8">
<script>
function post(message) { window.webkit.messageHandlers.qz.postMessage(JSON.stringify(message)); }
post({ id: "ready" });
function load(path) {
    return new Promise(function (resolve) {
        var request = new XMLHttpRequest();
        request.open("GET", path);
        request.onload = function () {
            resolve(path + " " + request.status + " " + (request.getResponseHeader("Content-Type") || "-") + " "
                + request.responseText.length);
        };
        request.onerror = function () { resolve(path + " failed"); };
        request.send();
    });
}
function image(url) {
    return new Promise(function (resolve) {
        var picture = new Image();
        picture.onload = function () { resolve(url + " loaded"); };
        picture.onerror = function () { resolve(url + " failed"); };
        picture.src = url;
    });
}
window.qzAnalyze = function (request) {
    var input = JSON.parse(request.rawText);
    if (input.navigate) {
        location.href = input.navigate;
        setTimeout(function () { post({ id: request.id, ok: true, result: { diffLines: [location.href] } }); }, 200);
        return;
    }
    Promise.all(input.load.map(load).concat((input.images || []).map(image))).then(function (lines) {
        post({ id: request.id, ok: true, result: { diffLines: lines } });
    });
};
</script>
)";

// Writes in binary mode, so no newline is translated and the size the page reports equals the size
// given here.
void write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AnalyserPageRulesTest : public ::testing::Test {
protected:
    // Lays out a root with an analyser directory and, beside it, an outside directory that the
    // page must not reach. Module.JS has an upper-case extension, and data.dir/blob has a dot in
    // the directory but none in the file name, which a plain search for the last dot would get
    // wrong.
    AnalyserPageRulesTest()
    {
        write(root_ / "analyser" / "index.html", kProbePage);
        write(root_ / "analyser" / "lib" / "Module.JS", "export const x = 1;");
        write(root_ / "analyser" / "data.dir" / "blob", "blob");
        // The length is passed because the text starts with a zero byte and would otherwise end
        // there, leaving an empty file.
        write(root_ / "analyser" / "r.wasm", std::string("\0asm", 4));
        write(root_ / "analyser" / "notes.md", "# notes");
        write(root_ / "outside" / "secret.txt", "secret");
    }

    // The input travels as the chart text: the page parses it as JSON, runs the loads, images or
    // navigation it names and sends its lines back in diffLines. The call has to finish before its
    // value is read.
    std::vector<std::string> run(const std::string& input)
    {
        WorkerCall<Analysis> call([this, input] { return analyser_.analyze(input, {}); });
        EXPECT_TRUE(call.finish());
        return call.value().diffLines;
    }

    testing_support::TempDir root_;
    DesktopWebAnalyser analyser_ { root_.path().string() };
};

TEST_F(AnalyserPageRulesTest, ServesThePagesFilesTypedByTheirExtension)
{
    // The last path carries a query and a fragment, which play no part in finding the file.
    const std::vector<std::string> lines = run(R"({"load":["index.html","lib/Module.JS","data.dir/blob","r.wasm",)"
                                               R"("notes.md","index.html?x=1#top"]})");
    // The page measures responseText in characters; the probe page is plain ASCII, so this equals
    // its size in bytes.
    const std::string page = std::to_string(std::string(kProbePage).size());
    EXPECT_EQ(lines,
        (std::vector<std::string> { "index.html 200 text/html " + page, "lib/Module.JS 200 text/javascript 19",
            "data.dir/blob 200 application/octet-stream 4", "r.wasm 200 application/wasm 4",
            "notes.md 200 text/plain 7", "index.html?x=1#top 200 text/html " + page }));
}

TEST_F(AnalyserPageRulesTest, RefusesEverythingElseOfItsScheme)
{
    // Besides a missing file and a directory, these climb out with .. written plainly or with %2e
    // for the dot, %5C for the backslash and %2F for the slash, and name another host.
    // outside/secret.txt exists, so its failure is a refusal rather than a missing file.
    const std::vector<std::string> paths { "missing.js", "lib", "../outside/secret.txt", "%2e%2e/outside/secret.txt",
        "a%5C..%5C..%5Coutside%5Csecret.txt", "lib%2F..%2F..%2Foutside%2Fsecret.txt",
        "qzosu://other/analyser/index.html" };
    std::string input = R"({"load":[)";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        input += (i == 0 ? "\"" : ",\"") + paths[i] + "\"";
    }
    input += "]}";
    const std::vector<std::string> lines = run(input);
    ASSERT_EQ(lines.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(lines[i], paths[i] + " failed");
    }
}

TEST_F(AnalyserPageRulesTest, ReachesNothingOutsideTheApp)
{
    testing_support::LoopbackServer server(testing_support::Transport::Http);
    // The server would answer 200, so a failed load shows that the page was held back, and the
    // empty request list at the end shows that nothing arrived.
    server.reply("GET", "/probe", testing_support::reply(200, "reached"));
    const std::string probe = server.url("/probe");
    const std::vector<std::string> lines
        = run(R"({"load":[")" + probe + R"("],"images":[")" + probe + R"(","https://127.0.0.1:1/x.png"]})");
    EXPECT_EQ(
        lines, (std::vector<std::string> { probe + " failed", probe + " failed", "https://127.0.0.1:1/x.png failed" }));

    // Nor may it go there: the page stays where it is.
    EXPECT_EQ(run(R"({"navigate":")" + probe + R"("})"),
        std::vector<std::string> { "qzosu://localhost/analyser/index.html" });
    // The page answers 200 ms after setting location.href with the address it then has. The right
    // scheme is not enough: another host is refused as well.
    EXPECT_EQ(run(R"({"navigate":"qzosu://elsewhere/analyser/index.html"})"),
        std::vector<std::string> { "qzosu://localhost/analyser/index.html" });
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace osu::engine
