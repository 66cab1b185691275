/*
 * Runs PhotoPicker through DesktopFileChooser against the fake portal, from opening the chooser to
 * the callback with PNG bytes or a message. A test opens the picker, waits for the recorded
 * request, answers it by its handle and pumps until the callback has added to results. Portal
 * traffic and results need the event loop, so an answer has no effect until the next wait. The
 * cases cover scaling, cancelling, unreadable files, a missing window, and changes made while a
 * request is pending.
 */
#include "ui/platform/PhotoPicker.h"

#include "FakeFileChooserPortal.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "ui/platform/DesktopFileChooser.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QUrl>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

using testing::FakeFileChooserPortal;

/// One call of the picker's callback.
struct Picked {
    std::optional<core::Bytes> png;
    std::optional<std::string> message;
};

class PhotoPickerTest : public ::testing::Test {
protected:
    PhotoPickerTest()
    {
        // The picker refuses to open without a shown window, so the fixture provides one for the
        // tests; one test hides it again.
        window.resize(320, 240);
        window.show();
    }

    [[nodiscard]] std::unique_ptr<PhotoPicker> makePicker(std::int32_t maxPixelSize = 2880)
    {
        // The callback writes into the fixture's results, which outlive a picker held by a test
        // body.
        return std::make_unique<PhotoPicker>(chooser, maxPixelSize, [this](auto png, auto message) {
            results.push_back({ std::move(png), std::move(message) });
        });
    }

    // Opens the picker and waits for the portal to be asked; the request's handle.
    QString openAndWait(PhotoPicker& picker)
    {
        // The count is taken before opening, so a second request in the same test is not mistaken
        // for the first.
        const auto before = portal.calls().size();
        picker.open();
        EXPECT_TRUE(testing_support::pumpUntil([&] { return portal.calls().size() > before; }));
        // An empty handle comes back when the portal was never asked; the expectation above has
        // then already failed.
        return portal.calls().isEmpty() ? QString() : portal.calls().last().handle;
    }

    QString writeImage(const char* name, int width, int height)
    {
        const QString path = QString::fromStdString((directory / name).string());
        // A plain colour survives scaling unchanged and PNG is lossless, so a test can compare a
        // pixel exactly.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    bool awaitResults(std::size_t count)
    {
        return testing_support::pumpUntil([&] { return results.size() >= count; });
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TempDir directory;
    // The portal comes before the chooser, whose initialiser asks it for the client connection; in
    // reverse, the chooser is destroyed while the portal still exists.
    FakeFileChooserPortal portal;
    DesktopFileChooser chooser { portal.client(), QString(), nullptr };
    QWindow window;
    std::vector<Picked> results;
};

QImage imageOf(const core::Bytes& png)
{
    // The format is named, so bytes that are not PNG give a null image and the size checks fail.
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

TEST_F(PhotoPickerTest, AsksThePortalForOneImageFile)
{
    const auto picker = makePicker();
    (void)openAndWait(*picker);
    ASSERT_EQ(portal.calls().size(), 1);
    const testing::OpenFileCall& call = portal.calls().first();
    EXPECT_EQ(call.title, QStringLiteral("选择图片"));
    EXPECT_EQ(call.options.value(QStringLiteral("multiple")).toBool(), false);
    EXPECT_EQ(call.options.value(QStringLiteral("modal")).toBool(), true);
    EXPECT_TRUE(call.options.contains(QStringLiteral("filters")));
}

TEST_F(PhotoPickerTest, HandsOverThePickedFileNormalisedAndLeavesTheFileAlone)
{
    const QString path = writeImage("photo.png", 600, 400);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    // Closing lets the same object be opened again later and read from the start.
    original.close();

    // The longer side is brought down to the limit: 600 by 400 with a limit of 300 becomes 300 by
    // 200.
    const auto picker = makePicker(300);
    portal.respond(openAndWait(*picker), 0, { QUrl::fromLocalFile(path).toString() });
    ASSERT_TRUE(awaitResults(1));

    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].png);
    EXPECT_EQ(results[0].message, std::nullopt);
    const QImage image = imageOf(*results[0].png);
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(10, 200, 30));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
}

TEST_F(PhotoPickerTest, ClosingTheChooserGivesNeitherBytesNorMessage)
{
    const auto picker = makePicker();
    // Response 1 stands for a cancelled chooser. The callback still runs once, with both values
    // empty, so a caller can tell that the request has ended.
    portal.respond(openAndWait(*picker), 1);
    ASSERT_TRUE(awaitResults(1));
    EXPECT_FALSE(results[0].png);
    EXPECT_EQ(results[0].message, std::nullopt);
}

TEST_F(PhotoPickerTest, AnythingUnreadableEndsInTheOneReadingMessage)
{
    const std::filesystem::path text = directory / "notes.png";
    // The name ends in .png but the content is text, so the picker has to judge by the content.
    // The temporary stream is closed at the end of the statement.
    std::ofstream(text) << "not an image";
    const std::filesystem::path huge = directory / "huge.png";
    {
        std::ofstream out(huge, std::ios::binary);
        const std::vector<char> chunk(1 << 20, 0);
        // Writing goes on while the total is at or below the limit, so the file always ends up
        // larger than it. With a limit of exactly 32 chunks, 33 would be written.
        for (std::size_t written = 0; written <= PhotoPicker::readLimit(); written += chunk.size()) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
    }
    const auto picker = makePicker();
    const QStringList files { QUrl::fromLocalFile(QString::fromStdString(text.string())).toString(),
        QUrl::fromLocalFile(QString::fromStdString(huge.string())).toString(),
        QUrl::fromLocalFile(QString::fromStdString((directory / "missing.png").string())).toString() };
    // One picker serves all three files, which also shows that a failed read leaves it able to
    // open again.
    for (const QString& file : files) {
        portal.respond(openAndWait(*picker), 0, { file });
        // The expected count is worked out before the wait begins pumping, so this waits for one
        // result more than there are now.
        ASSERT_TRUE(awaitResults(results.size() + 1)) << file.toStdString();
        EXPECT_FALSE(results.back().png);
        EXPECT_EQ(results.back().message, "图片读取失败，请选择有效且不超过32MB的图片") << file.toStdString();
    }
}

TEST_F(PhotoPickerTest, WithoutAShownWindowNothingOpens)
{
    window.hide();
    const auto picker = makePicker();
    // The refusal arrives before open() returns, so the result is checked without pumping, and the
    // portal is never asked.
    picker->open();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].png);
    EXPECT_EQ(results[0].message, "当前无法打开照片选择器");
    EXPECT_TRUE(portal.calls().isEmpty());
}

TEST_F(PhotoPickerTest, AResultUsesTheNewestCallbackAndSize)
{
    const QString path = writeImage("wide.png", 800, 200);
    const auto picker = makePicker(2880);
    const QString handle = openAndWait(*picker);
    std::vector<Picked> newer;
    // Callback and size are replaced while the request is already pending; both are looked up when
    // the answer arrives, not when the chooser was opened. The 800 by 200 image is thus scaled by
    // a tenth to 80 by 20.
    picker->setOnPicked([&](auto png, auto message) { newer.push_back({ std::move(png), std::move(message) }); });
    picker->setMaxPixelSize(80);
    portal.respond(handle, 0, { QUrl::fromLocalFile(path).toString() });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !newer.empty(); }));
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(newer[0].png);
    EXPECT_EQ(imageOf(*newer[0].png).size(), QSize(80, 20));
}

TEST_F(PhotoPickerTest, APickerGoneBeforeTheResultCallsNothing)
{
    const QString path = writeImage("late.png", 64, 64);
    auto picker = makePicker();
    const QString handle = openAndWait(*picker);
    portal.respond(handle, 0, { QUrl::fromLocalFile(path).toString() });
    // The answer has been sent but the event loop has not run since, so the picker disappears with
    // its result still on the way.
    picker.reset();
    const auto other = makePicker();
    // The second request gives the first answer time to arrive: had it still reached the callback,
    // the first entry in results would hold its bytes.
    portal.respond(openAndWait(*other), 1);
    ASSERT_TRUE(awaitResults(1));
    // Only the second picker's cancellation came through.
    EXPECT_FALSE(results[0].png);
    EXPECT_EQ(results[0].message, std::nullopt);
}

TEST_F(PhotoPickerTest, APortalThatCannotChooseFallsBackToTheAppsOwnChooser)
{
    // Without an engine for the app's own chooser either, nothing can be shown.
    portal.failCalls();
    const auto picker = makePicker();
    // openAndWait() would not do here, because a failing portal records no call to wait for.
    picker->open();
    ASSERT_TRUE(awaitResults(1));
    EXPECT_FALSE(results[0].png);
    EXPECT_EQ(results[0].message, "当前无法打开照片选择器");
}

} // namespace
} // namespace ui
