// What the preview page may load, with pages each test writes into a root of its own: its own
// files typed by their extension, the set and skin streamed, and nothing else, nothing outside.
#include "PreviewWebScene.h"

#include "osu/preview/NativeMusicPlayer.h"
#include "osu/preview/PreviewState.h"

#include "fixtures/osu/FakePreviewStorage.h"

#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include "core/async/SystemClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <fstream>

namespace osu::preview {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string patterned(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

std::uint32_t checksum(const std::string& bytes)
{
    std::uint32_t sum = 0;
    for (const char byte : bytes) {
        sum = sum * 31U + static_cast<std::uint8_t>(byte);
    }
    return sum;
}

/// Loads every path of `paths` and puts one line per answer into the title.
std::string probePage(const std::vector<std::string>& paths)
{
    std::string list;
    for (const std::string& path : paths) {
        list += (list.empty() ? "\"" : ",\"") + path + "\"";
    }
    return R"(<!doctype html><meta charset="utf-8"><script>
function load(path) {
    return new Promise(function (resolve) {
        var r = new XMLHttpRequest();
        r.open("GET", path);
        r.responseType = "arraybuffer";
        r.onload = function () {
            var b = new Uint8Array(r.response), sum = 0;
            for (var i = 0; i < b.length; i++) { sum = (Math.imul(sum, 31) + b[i]) >>> 0; }
            resolve(path + " " + r.status + " " + (r.getResponseHeader("Content-Type") || "-") + " " + b.length + " " + sum);
        };
        r.onerror = function () { resolve(path + " failed"); };
        r.send();
    });
}
Promise.all([)"
        + list + R"(].map(load)).then(function (lines) { document.title = JSON.stringify(lines); });
</script>)";
}

class PreviewSchemeTest : public ::testing::Test {
protected:
    PreviewSchemeTest()
    {
        writeFile(root_ / "preview" / "app.mjs", "export const a = 1;");
        writeFile(root_ / "preview" / "app.MJS", "export const b = 2;");
        writeFile(root_ / "preview" / "bg.png", "\x89PNG");
        writeFile(root_ / "preview" / "style.css", "body{}");
        writeFile(root_ / "outside" / "secret.txt", "secret");
        writeFile(root_ / "set.osz", set_);
        writeFile(root_ / "empty.osk", "");
        state_.applyDocument(PreviewDocument { "set", (root_ / "set.osz").string() }, false, 1);
        state_.applyDocument(PreviewDocument { "skin", (root_ / "empty.osk").string() }, true, std::nullopt);
    }

    /// The lines of a probe of `paths`, from a page served by a new host.
    std::vector<std::string> probe(const std::vector<std::string>& paths)
    {
        writeFile(root_ / "preview" / "index.html", probePage(paths));
        DesktopPreviewPage page(state_, environment());
        EXPECT_TRUE(scene_.show(page)) << scene_.errors().toStdString();
        std::vector<std::string> lines;
        EXPECT_TRUE(testing_support::pumpUntil([&] { return title().startsWith(u'['); }, std::chrono::seconds(20)));
        for (const QJsonValue& line : QJsonDocument::fromJson(title().toUtf8()).array()) {
            lines.push_back(line.toString().toStdString());
        }
        return lines;
    }

    [[nodiscard]] QString title() const
    {
        QQuickItem* view = scene_.view();
        return view != nullptr ? view->property("title").toString() : QString();
    }

    DesktopPreviewPage::Environment environment()
    {
        return DesktopPreviewPage::Environment { PreviewAudio::Environment { core::systemClock(),
                                                     std::make_shared<NativeMusicPlayers>(
                                                         std::make_shared<NullAudioOutput>()),
                                                     (root_ / "audio").string(), [](std::exception_ptr) {} },
            root_.path().string() };
    }

    testing_support::TempDir root_;
    testing::PreviewWebScene scene_;
    const std::string set_ = patterned(1'000'000);
    PreviewState state_ { PreviewState::Environment {
        std::make_shared<testing_support::FakePreviewStorage>(), {}, {}, core::systemClock(), {} } };
};

TEST_F(PreviewSchemeTest, ServesThePagesFilesTypedByTheirExactExtension)
{
    EXPECT_EQ(probe({ "index.html", "app.mjs", "app.MJS", "bg.png", "style.css" }),
        (std::vector<std::string> {
            "index.html 200 text/html "
                + std::to_string(probePage({ "index.html", "app.mjs", "app.MJS", "bg.png", "style.css" }).size()) + " "
                + std::to_string(checksum(probePage({ "index.html", "app.mjs", "app.MJS", "bg.png", "style.css" }))),
            "app.mjs 200 text/javascript 19 " + std::to_string(checksum("export const a = 1;")),
            "app.MJS 200 application/octet-stream 19 " + std::to_string(checksum("export const b = 2;")),
            "bg.png 200 image/png 4 " + std::to_string(checksum("\x89PNG")),
            "style.css 200 application/octet-stream 6 " + std::to_string(checksum("body{}")),
        }));
}

TEST_F(PreviewSchemeTest, StreamsTheSetAndTheSkinByteForByte)
{
    EXPECT_EQ(probe({ "/media/set", "/media/skin" }),
        (std::vector<std::string> { "/media/set 200 application/octet-stream 1000000 " + std::to_string(checksum(set_)),
            "/media/skin 200 application/octet-stream 0 0" }));
}

TEST_F(PreviewSchemeTest, RefusesEverythingElse)
{
    state_.resetSkin();
    EXPECT_EQ(probe({ "/media/skin", "/other/x", "/outside/secret.txt", "/preview/%2E%2E/outside/secret.txt",
                  "/preview/a%5Cb.mjs", "/media/set/", "/analyser/index.html" }),
        (std::vector<std::string> { "/media/skin failed", "/other/x failed", "/outside/secret.txt failed",
            "/preview/%2E%2E/outside/secret.txt failed", "/preview/a%5Cb.mjs failed", "/media/set/ failed",
            "/analyser/index.html failed" }));
}

TEST_F(PreviewSchemeTest, ReachesNothingOutsideTheApp)
{
    testing_support::LoopbackServer outside;
    outside.reply("GET", "/x", testing_support::reply(200, "x", { { "Access-Control-Allow-Origin", "*" } }));
    EXPECT_EQ(probe({ outside.url("/x"), "qzosu://localhost/analyser/index.html" }),
        (std::vector<std::string> { outside.url("/x") + " failed", "qzosu://localhost/analyser/index.html failed" }));
    EXPECT_TRUE(outside.requests().empty());
}

/// Whether this process holds `path` open.
bool isOpen(const fs::path& path)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ignored)) {
        if (fs::read_symlink(entry.path(), ignored) == path) {
            return true;
        }
    }
    return false;
}

TEST_F(PreviewSchemeTest, ARequestStoppedMidFileClosesIt)
{
    const std::string large = patterned(24'000'000);
    writeFile(root_ / "large.osz", large);
    state_.applyDocument(PreviewDocument { "large", (root_ / "large.osz").string() }, false, 2);
    writeFile(root_ / "preview" / "index.html", R"(<!doctype html><meta charset="utf-8"><script>
var r = new XMLHttpRequest();
r.open("GET", "/media/set");
r.onprogress = function (e) { if (e.loaded > 0 && e.loaded < 24000000) { r.abort(); document.title = "stopped"; } };
r.onload = function () { document.title = "whole"; };
r.send();
</script>)");
    DesktopPreviewPage page(state_, environment());
    ASSERT_TRUE(scene_.show(page));
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return title() == QStringLiteral("stopped") || title() == QStringLiteral("whole"); },
        std::chrono::seconds(20)));
    EXPECT_EQ(title(), QStringLiteral("stopped"));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !isOpen(root_ / "large.osz"); }, std::chrono::seconds(10)));
}

} // namespace
} // namespace osu::preview
