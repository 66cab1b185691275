/*
 * Runs the desktop export platform against real folders in a temporary directory, with the image
 * loader, memory size and file manager replaced by fakes. A test builds a platform from those
 * fakes, starts a save or share through its actions, pumps the Qt main loop until the work is no
 * longer busy, then reads the message, the folders and the clipboard. The fakes record their calls
 * in the fixture under a mutex, since the work may call them off the main thread. A platform must
 * therefore not outlive its fixture.
 */
#include "ui/export/desktop/DesktopB100Platform.h"
#include "ui/room/ScreenWork.h"

#include "ui/export/ExportSweep.h"

#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <vector>

namespace ui {
namespace {

namespace fs = std::filesystem;
using testing_support::pumpUntil;
using testing_support::TempDir;

const std::string kChanged = "账号或图片已变化，请重新生成";

// The fill colour is what sets one export's bytes apart from another's, so tests can tell which
// export a file or the clipboard holds.
QByteArray pngBytes(QColor fill)
{
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A folder that does not exist counts as empty, because directory_iterator would throw on it and
// several tests look at folders that a refused export has no need to create. The order of the
// paths is unspecified, so callers index into the result after checking that it holds one file.
std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Reads in binary so the bytes compare exactly with the PNG that was exported. A file that cannot
// be opened reads as empty, which then fails the comparison.
QByteArray readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

class DesktopB100PlatformTest : public ::testing::Test {
protected:
    // Each platform gets its own set of services, but their lambdas all point back to this
    // fixture, so a test can change the picture or an answer after the platform is built.
    DesktopExportServices services()
    {
        DesktopExportServices services;
        services.loadImage = [this](const std::string& url, QSize size) {
            std::lock_guard lock(mutex_);
            loads_.emplace_back(url, size);
            // The address is recorded before the failure is thrown, so a failing load still shows
            // up in loads_.
            if (loadFailure_) {
                throw core::Failure("no picture");
            }
            return picture_;
        };
        services.memoryBytes = [] { return 8ULL * 1024 * 1024 * 1024; };
        services.folders = folders();
        services.reveal = [this](const fs::path& file) {
            {
                // The lock ends before the wait below. Held through it, it would block the main
                // thread, which takes the same mutex to see whether the reveal has been reached.
                std::lock_guard lock(mutex_);
                reveals_.push_back(file);
            }
            if (revealWaits_) {
                core::delay(60'000);
            }
            return revealAnswers_.load();
        };
        return services;
    }

    ExportFolders folders() const
    {
        return { dir_ / "Pictures" / "Scorvane", dir_ / "cache" / "shared", dir_ / "cache" / "tmp" };
    }

    std::unique_ptr<B100Platform> platform(B100PlatformOptions options = {})
    {
        return rememberB100Platform(services(), std::move(options));
    }

    static bool settle(B100Actions& actions)
    {
        // Work finishes through the main dispatcher, so the loop has to be pumped here; a plain
        // blocking wait on this thread would hold up the completion it waits for.
        return pumpUntil([&actions] { return !actions.work()->busy(); });
    }

    // Declared first so that it is destroyed last, after the dispatcher and everything else that
    // may still refer to paths inside it.
    TempDir dir_;
    core::QtMainDispatcher main_;
    // Must follow main_, which it refers to: members are destroyed in reverse order, so the
    // dispatcher is uninstalled before it goes away.
    core::ScopedMainDispatcher installed_ { main_ };
    std::mutex mutex_;
    std::vector<std::pair<std::string, QSize>> loads_;
    QImage picture_;
    bool loadFailure_ = false;
    std::vector<fs::path> reveals_;
    // Atomic because the test sets these two on the main thread while the reveal may read them on
    // a worker, outside the mutex.
    std::atomic<bool> revealAnswers_ = true;
    std::atomic<bool> revealWaits_ = false;
};

// The scheme test is case-sensitive and the side must lie in 1 to 8192. A refused request gives a
// null image and does not reach the loader at all, which the count of recorded loads proves. A
// loader that throws also ends as a null image, not as an exception.
TEST_F(DesktopB100PlatformTest, ImagesLoadOnlyFromHttpsAtSizesUpTo8192)
{
    picture_ = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::red);
    const auto shared = platform();
    const struct {
        std::string url;
        int px;
        bool loads;
    } cases[] = {
        { "http://example.org/a.jpg", 100, false },
        { "HTTPS://example.org/a.jpg", 100, false },
        { "https://example.org/a.jpg", 0, false },
        { "https://example.org/a.jpg", 8193, false },
        { "https://example.org/a.jpg", 8192, true },
        { "https://example.org/a.jpg", 1, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + " at " + std::to_string(c.px));
        loads_.clear();
        EXPECT_EQ(shared->image(c.url, c.px).isNull(), !c.loads);
        ASSERT_EQ(loads_.size(), c.loads ? 1U : 0U);
        if (c.loads) {
            // The loader is asked for a square box of the requested side, here 8192 × 8192 or 1 ×
            // 1.
            EXPECT_EQ(loads_[0].second, QSize(c.px, c.px));
        }
    }
    loadFailure_ = true;
    EXPECT_TRUE(shared->image("https://example.org/a.jpg", 100).isNull());
}

// The crop starts at (width − side) / 2, rounded down, where side is the shorter edge. For 300 ×
// 200 that is 50, so columns 50 to 249 remain; for 201 × 100 it is 101 / 2 = 50.
TEST_F(DesktopB100PlatformTest, CoverTakesTheCentredSquareAndScalesItToFill)
{
    // Columns 0–49 blue, 50–249 green, 250–299 red: the centred square is all green.
    picture_ = QImage(300, 200, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::green);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 50; ++x) {
            picture_.setPixelColor(x, y, Qt::blue);
            picture_.setPixelColor(299 - x, y, Qt::red);
        }
    }
    const QImage cover = platform()->cover("https://example.org/a.jpg", 100);
    ASSERT_EQ(cover.size(), QSize(100, 100));
    // The four corners would show blue or red if the crop were off to one side or the whole
    // picture had been squeezed into the square.
    for (const QPoint point : { QPoint(0, 0), QPoint(99, 0), QPoint(50, 50), QPoint(0, 99), QPoint(99, 99) }) {
        EXPECT_EQ(cover.pixelColor(point), QColor(Qt::green)) << point.x() << "," << point.y();
    }

    // 201 × 100: left = 50, so column 50 leads the square.
    picture_ = QImage(201, 100, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::white);
    for (int y = 0; y < 100; ++y) {
        picture_.setPixelColor(50, y, Qt::black);
    }
    const QImage narrow = platform()->cover("https://example.org/b.jpg", 100);
    EXPECT_EQ(narrow.pixelColor(0, 50), QColor(Qt::black));
    // At 100 pixels the crop needs no scaling, so the black column stays exactly one pixel wide
    // and white follows at once.
    EXPECT_EQ(narrow.pixelColor(1, 50), QColor(Qt::white));

    loadFailure_ = true;
    EXPECT_TRUE(platform()->cover("https://example.org/c.jpg", 100).isNull());
}

TEST_F(DesktopB100PlatformTest, PngEncodesAndRefusesAnEmptyImage)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 128));
    const QByteArray png = platform()->png(image);
    // The decoder may pick another pixel format, so the result is converted before comparing. The
    // half-transparent fill shows that alpha survives the round trip.
    EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32), image);
    // Caught by hand because the message matters as well as the type.
    try {
        (void)platform()->png(QImage());
        FAIL() << "an empty image was encoded";
    } catch (const core::InvalidState& failure) {
        EXPECT_EQ(failure.message(), "无法编码图片");
    }
}

TEST_F(DesktopB100PlatformTest, MemoryBudgetFollowsTheMachine)
{
    // A twelfth of the fake's 8 GiB is about 682 MiB, over the 384 MiB cap; less the 48 MiB
    // reserve that leaves 336 MiB.
    EXPECT_EQ(platform()->memoryBudget(0), 336 * 1024 * 1024);
}

TEST_F(DesktopB100PlatformTest, SavingCopiesTheFileIntoPicturesUnderANewName)
{
    const fs::path source = dir_ / "b100-document.png";
    const QByteArray png = pngBytes(Qt::cyan);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the save starts.
    std::ofstream(source, std::ios::binary).write(png.constData(), png.size());
    const auto shared = platform({ .isCurrentFile = [&source](const std::string& path) { return path == source; } });
    B100Actions& actions = shared->actions();

    actions.saveFile(QString::fromStdString(source.string()));
    EXPECT_TRUE(actions.work()->busy());
    actions.saveFile(QString::fromStdString(source.string())); // ignored while busy
    ASSERT_TRUE(settle(actions));

    const std::vector<fs::path> saved = filesIn(folders().pictures);
    ASSERT_EQ(saved.size(), 1U);
    // The pattern has no room for a number after the time, which holds because the folder starts
    // empty and the second request was ignored.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Scorvane-b100-\\d{8}-\\d{6}\\.png$"))
                    .match(QString::fromStdString(saved[0].filename().string()))
                    .hasMatch())
        << saved[0];
    EXPECT_EQ(readFile(saved[0]), png);
    EXPECT_EQ(actions.message(), "成绩图已保存到图片文件夹：" + folders().pictures.string());
    EXPECT_TRUE(filesIn(folders().temporary).empty());
    EXPECT_EQ(readFile(source), png) << "the document itself is untouched";
}

// Currency is asked twice: before the work starts and again once the copy is made. A no at the
// start gives the "changed" message without any work; a no later gives the ordinary failure
// message and leaves no file in any of the three folders.
TEST_F(DesktopB100PlatformTest, AnExportThatIsNoLongerCurrentIsRefusedOrFails)
{
    const QByteArray png = pngBytes(Qt::magenta);
    // Refused at the start: nothing runs.
    {
        const auto shared = platform({ .isCurrentBytes = [](const QByteArray&) { return false; } });
        shared->actions().saveBytes(png);
        EXPECT_FALSE(shared->actions().work()->busy());
        EXPECT_EQ(shared->actions().message(), kChanged);
    }
    // Current at the start, changed while the copy was made.
    for (const bool save : { true, false }) {
        SCOPED_TRACE(save ? "save" : "share");
        int asked = 0;
        // Answers yes to the first question and no to every later one, as if the account or
        // picture changed in between.
        const auto shared = platform({ .isCurrentBytes = [&asked](const QByteArray&) { return ++asked == 1; } });
        save ? shared->actions().saveBytes(png) : shared->actions().shareBytes(png);
        ASSERT_TRUE(settle(shared->actions()));
        EXPECT_EQ(shared->actions().message(), save ? "保存失败，请稍后重试" : "无法打开分享面板，请稍后重试");
        EXPECT_TRUE(filesIn(folders().temporary).empty());
        EXPECT_TRUE(filesIn(folders().shared).empty());
        EXPECT_TRUE(filesIn(folders().pictures).empty());
    }
}

TEST_F(DesktopB100PlatformTest, APicturesFolderThatCannotBeWrittenAsksForSpace)
{
    fs::create_directories(dir_ / "Pictures");
    // A plain file sits at the path of the pictures folder, so the folder cannot be created and
    // the copy fails with an I/O error, whatever rights the test runs with.
    std::ofstream(folders().pictures) << "a file where the folder should be";
    const auto shared = platform();
    shared->actions().saveBytes(pngBytes(Qt::yellow));
    ASSERT_TRUE(settle(shared->actions()));
    EXPECT_EQ(shared->actions().message(), "保存失败，请检查剩余空间");
    EXPECT_TRUE(filesIn(folders().temporary).empty());
}

// Two shares run one after the other on one platform. The first is revealed and the second is not,
// yet both reach the clipboard; a failed reveal changes the message and adds the folder's path,
// but does not count as a failed share.
TEST_F(DesktopB100PlatformTest, SharingKeepsTheNewestCopyRevealsItAndPutsItOnTheClipboard)
{
    const auto shared = platform({ .fileTag = "card", .exportName = "DJMAX 分享卡片" });
    B100Actions& actions = shared->actions();
    const QByteArray first = pngBytes(Qt::red);
    actions.shareBytes(first);
    ASSERT_TRUE(settle(actions));
    ASSERT_EQ(filesIn(folders().shared).size(), 1U);
    const fs::path kept = filesIn(folders().shared)[0];
    EXPECT_TRUE(isExportFile(kept.filename().string(), "qz-card"));
    EXPECT_EQ(readFile(kept), first);
    // Compared with the kept path, this shows that the file manager is pointed at the copy in the
    // shared folder and not at a temporary one.
    EXPECT_EQ(reveals_, std::vector<fs::path> { kept });
    EXPECT_EQ(actions.message(), "已复制到剪贴板，并在文件管理器中显示");
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->data(QStringLiteral("image/png")), first);
    EXPECT_EQ(mime->urls(), QList<QUrl> { QUrl::fromLocalFile(QString::fromStdString(kept.string())) });

    revealAnswers_ = false;
    const QByteArray second = pngBytes(Qt::blue);
    actions.shareBytes(second);
    ASSERT_TRUE(settle(actions));
    const std::vector<fs::path> now = filesIn(folders().shared);
    ASSERT_EQ(now.size(), 1U) << "the older copy of the same export goes";
    EXPECT_EQ(readFile(now[0]), second);
    EXPECT_EQ(actions.message(), "已复制到剪贴板，未能在文件管理器中显示，图片文件在：" + folders().shared.string());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), second);
}

// The reveal is held open for up to a minute, so the platform is destroyed while the share is
// still running and its copy is already on disk.
TEST_F(DesktopB100PlatformTest, LeavingDuringAnExportRemovesItsCopyWithoutAMessage)
{
    revealWaits_ = true;
    auto shared = platform();
    QPointer<B100Actions> actions(&shared->actions());
    actions->shareBytes(pngBytes(Qt::green));
    // Waiting for the reveal guarantees there is a copy to clean up; destroying the platform
    // earlier could pass without one ever being written.
    ASSERT_TRUE(pumpUntil([this] {
        std::lock_guard lock(mutex_);
        return !reveals_.empty();
    }));
    shared.reset();
    // Removal may happen after reset() returns, so the folder is polled while the loop runs.
    EXPECT_TRUE(pumpUntil([this] { return filesIn(folders().shared).empty(); }));
}

} // namespace
} // namespace ui
