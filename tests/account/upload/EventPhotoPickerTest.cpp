/*
 * Drives an `EventPhotoPicker` through a chooser that the test answers by hand and a Main loop
 * that the test pumps by hand. `open` leaves a callback in the fake source, `answer` fires it, the
 * conversion runs as a task in `scope`, and the result reaches the report callback once the loop
 * runs. The tests then compare what was reported with the files left in the user's folder. Since
 * Main moves only when pumped, a test can look at the picker in the middle of a run.
 */
#include "account/upload/EventPhotoPicker.h"
#include "account/AccountTestSupport.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoSource.h"
#include "core/ImageFixtures.h"
#include "core/async/OffMain.h"
#include "core/async/ScopedMainDispatcher.h"
#include "support/ManualLoop.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace account::upload {
namespace {

using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::solidRgba;

/// The chooser, answered by the test.
class FakePhotoSource : public EventPhotoSource {
public:
    // Keeps the callback without calling it, so `open` returns while the choice is still pending,
    // as with a real dialog.
    void choose(Done done) override
    {
        ++opened;
        pending = std::move(done);
    }
    // Needs an earlier `choose`. The callback is moved out and `pending` cleared before the call,
    // so a callback that opens the chooser again can store a new one without having it wiped
    // afterwards.
    void answer(Outcome outcome, std::vector<std::string> paths = {})
    {
        Done done = std::move(pending);
        pending = nullptr;
        done(outcome, std::move(paths));
    }

    int opened = 0;
    Done pending;
};

class EventPhotoPickerTest : public ::testing::Test {
protected:
    // The join happens off Main, and `escaped` is read only after it, when no task is left that
    // could still raise it. The body runs before the members are destroyed, so the tasks end while
    // the objects they use still exist.
    ~EventPhotoPickerTest() override
    {
        core::runOffMain([this] { scope.cancelAndJoin(); });
        EXPECT_EQ(escaped.load(), 0);
    }

    /// A picture in the user's Pictures folder, which the picker must leave alone.
    std::string picture(const std::string& name, const core::Bytes& bytes)
    {
        const std::filesystem::path path = home.root() / "Pictures" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path.string();
    }
    std::string png(const std::string& name)
    {
        return picture(name, encodeImage(ImageKind::Png, 40, 30, solidRgba(40, 30, 9, 9, 9, 255)));
    }

    // Uses the error code overloads, so a folder that doesn't exist yet counts as 0 and doesn't
    // throw.
    [[nodiscard]] std::size_t pickedFiles() const
    {
        std::error_code error;
        std::size_t count = 0;
        for (std::filesystem::directory_iterator it(eventSelectedDirectory(user), error), end; !error && it != end;
             it.increment(error)) {
            ++count;
        }
        return count;
    }

    /// Picks `paths` and waits until the run has ended.
    void pick(std::vector<std::string> paths)
    {
        // A failed ASSERT in here leaves only this helper and not the calling test, so callers
        // check `reports` themselves.
        picker.open();
        ASSERT_TRUE(source.pending);
        source.answer(EventPhotoSource::Outcome::Chosen, std::move(paths));
        // Pumping the loop is what lets the run finish, because its delivery is posted to Main.
        ASSERT_TRUE(loop.runUntil([&] { return !picker.busy(); }));
    }

    testing_support::ScopedDataHome home;
    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    core::ScopedMainDispatcher installed { loop };
    core::Scope scope { [this](std::exception_ptr) { ++escaped; }, clock };
    std::atomic<int> escaped { 0 };
    const std::string user = account::test::kAlice;
    FakePhotoSource source;
    // The picker gets a lambda that calls this member anew at each query, so a test can replace
    // the function after the picker has been built.
    std::function<bool()> isCurrent = [] { return true; };
    int reports = 0;
    std::optional<std::vector<std::string>> delivered;
    std::optional<std::string> message;
    // Declared last because it takes `source`, `scope` and `user`, which have to be initialised
    // before it and outlive it.
    EventPhotoPicker picker { source, scope, user, [this] { return isCurrent(); },
        [this](std::optional<std::vector<std::string>> picked, std::optional<std::string> text) {
            ++reports;
            delivered = std::move(picked);
            message = std::move(text);
        } };
};

TEST_F(EventPhotoPickerTest, EightPicksGiveTheFirstSixConvertedAndTheSourcesStay)
{
    std::vector<std::string> chosen;
    for (int i = 0; i < 8; ++i) {
        chosen.push_back(png("shot" + std::to_string(i) + ".png"));
    }
    pick(chosen);
    ASSERT_EQ(reports, 1);
    ASSERT_TRUE(delivered.has_value());
    EXPECT_FALSE(message.has_value());
    ASSERT_EQ(delivered->size(), 6u);
    for (const std::string& path : *delivered) {
        EXPECT_TRUE(isPickedPhotoPath(user, path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    for (const std::string& original : chosen) {
        EXPECT_TRUE(std::filesystem::exists(original));
    }
    // Six files for eight picks: the two beyond the limit leave nothing in the folder either.
    EXPECT_EQ(pickedFiles(), 6u);
}

TEST_F(EventPhotoPickerTest, AnyUnreadablePickEndsTheRunDeletingWhatItWrote)
{
    // 40 MB, past the 32 MiB cap; written sparse, so it costs no disk.
    const std::string large = (home.root() / "Pictures" / "large.jpg").string();
    png("first.png");
    std::filesystem::resize_file(picture("large.jpg", {}), 40'000'000);
    const std::string heic = picture("photo.heic", { 0, 0, 0, 0x18, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c' });
    // The bad photo stands third of five, so photos before it may already be converted when it
    // fails; the count of 0 below covers those too.
    for (const std::string& bad : { large, heic, (home.root() / "Pictures" / "gone.png").string() }) {
        SCOPED_TRACE(bad);
        // The three passes share one fixture, so the counter starts again, while `delivered` and
        // `message` are overwritten by the next report.
        reports = 0;
        pick({ png("a.png"), png("b.png"), bad, png("d.png"), png("e.png") });
        ASSERT_EQ(reports, 1);
        EXPECT_FALSE(delivered.has_value());
        EXPECT_EQ(message, "照片读取失败，请选择有效且不超过32MB的图片");
        EXPECT_EQ(pickedFiles(), 0u);
    }
}

TEST_F(EventPhotoPickerTest, APickThatStopsBeingCurrentIsDroppedWithItsFiles)
{
    // Current until the first photo has been written.
    isCurrent = [this] { return pickedFiles() == 0; };
    // The folder is empty at first, so `open` is allowed; the first written file turns the answer
    // to false. Deleting that file would turn it back to true, yet the run must stay dropped and
    // unreported.
    pick({ png("a.png"), png("b.png"), png("c.png") });
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(pickedFiles(), 0u);
}

TEST_F(EventPhotoPickerTest, ClosingReportsNothingAndNoWindowReportsThat)
{
    picker.open();
    source.answer(EventPhotoSource::Outcome::Closed);
    // Runs whatever might have been posted, so that a late report would show up in the count.
    loop.runUntilIdle();
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(picker.busy());

    picker.open();
    source.answer(EventPhotoSource::Outcome::Unavailable);
    // Read without pumping the loop, so this report has to be made within the `answer` call
    // itself.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(message, "当前无法打开照片选择器");
}

TEST_F(EventPhotoPickerTest, NothingOpensWhileNotCurrentOrBusy)
{
    isCurrent = [] { return false; };
    picker.open();
    EXPECT_EQ(source.opened, 0);

    isCurrent = [] { return true; };
    picker.open();
    // The run is busy from the choice until it delivers on Main, which the test has not pumped.
    source.answer(EventPhotoSource::Outcome::Chosen, { png("a.png") });
    EXPECT_TRUE(picker.busy());
    picker.open();
    EXPECT_EQ(source.opened, 1);
    ASSERT_TRUE(loop.runUntil([&] { return !picker.busy(); }));
    EXPECT_EQ(reports, 1);
}

TEST_F(EventPhotoPickerTest, APickerGoingAwayCancelsItsRunAndItsFilesGo)
{
    // Shares the source and the scope with the fixture's picker. It stays current throughout, so
    // only its destruction can stop the run.
    auto second = std::make_unique<EventPhotoPicker>(
        source, scope, user, [] { return true; }, [this](auto, auto) { ++reports; });
    second->open();
    std::vector<std::string> many;
    for (int i = 0; i < 6; ++i) {
        // Six pictures of 1500 × 1500 give the run enough work that it is likely still converting
        // when the picker is destroyed.
        many.push_back(picture("big" + std::to_string(i) + ".png",
            encodeImage(ImageKind::Png, 1500, 1500, solidRgba(1500, 1500, 3, 3, 3, 255))));
    }
    source.answer(EventPhotoSource::Outcome::Chosen, many);
    // Destroyed before the loop is pumped, so no delivery can have run on Main yet.
    second.reset();
    // Waits for the tasks to end, clean-up included, before files are counted; the loop then runs
    // any post still queued, which must not report.
    core::runOffMain([this] { scope.cancelAndJoin(); });
    loop.runUntilIdle();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(pickedFiles(), 0u);
}

} // namespace
} // namespace account::upload
