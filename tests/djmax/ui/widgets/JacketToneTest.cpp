/*
 * Drives a JacketTone, created from QML, against a pixel source that the tests script by address.
 * Setting a source starts work on a worker thread, which calls the fake; running the main loop
 * then lets the tone settle. Holding and releasing addresses fixes the order of answers, so the
 * races between songs are repeatable. State that workers touch sits behind a mutex in shared
 * ownership, because the functions handed to the engine may outlive the object that made them.
 */
#include "djmax/ui/widgets/JacketTone.h"

#include "support/TestMain.h"
#include "ui/design/PlatformUi.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace djmax::ui {
namespace {

using Pixels = std::vector<std::uint32_t>;

/// A pixel source whose answers the test sets per address; an address it holds answers only once
/// released, and one it fails throws. Its state is shared with the function it hands out, which
/// runs on worker threads.
class FakePixels {
public:
    FakePixels() = default;
    // A copy would share the same state, and its destructor would release addresses the original
    // still holds.
    FakePixels(const FakePixels&) = delete;
    FakePixels& operator=(const FakePixels&) = delete;
    // A test that stops early must not leave a worker waiting for good.
    ~FakePixels()
    {
        // Clearing the holds under the lock and then notifying wakes each worker blocked in
        // source(). The state itself lives on through the worker's own shared pointer.
        const std::lock_guard lock(state_->mutex);
        state_->held.clear();
        state_->changed.notify_all();
    }

    // Set this before the tone asks, since the worker looks the answer up when it is served. An
    // address that was never set answers nullopt as well.
    void answer(const std::string& url, std::optional<Pixels> pixels)
    {
        const std::lock_guard lock(state_->mutex);
        state_->answers[url] = std::move(pixels);
    }
    // Failing wins over an answer for the same address, and takes effect once the address is no
    // longer held.
    void fail(const std::string& url)
    {
        const std::lock_guard lock(state_->mutex);
        state_->failing.insert(url);
    }
    void hold(const std::string& url)
    {
        const std::lock_guard lock(state_->mutex);
        state_->held.insert(url);
    }
    void release(const std::string& url)
    {
        const std::lock_guard lock(state_->mutex);
        state_->held.erase(url);
        // One condition variable serves both held workers and waiting tests, so notify_all is
        // needed; notify_one could wake a thread whose condition is still false.
        state_->changed.notify_all();
    }
    /// Waits until a worker has asked for `url`, as long as that takes it.
    bool waitAsked(const std::string& url)
    {
        return waitUntil([&] { return std::count(state_->asked.begin(), state_->asked.end(), url) > 0; });
    }
    /// Waits until `url` has been answered.
    bool waitAnswered(const std::string& url)
    {
        return waitUntil([&] { return state_->answered.count(url) > 0; });
    }
    [[nodiscard]] std::vector<std::string> asked() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->asked;
    }

    // The function captures the shared pointer by value and not `this`, so it stays valid after
    // the FakePixels is gone.
    [[nodiscard]] design::JacketPixelSource source() const
    {
        return [state = state_](const std::string& url) -> std::optional<Pixels> {
            std::unique_lock lock(state->mutex);
            // Recorded before the wait, so waitAsked() can return while the address is still held.
            state->asked.push_back(url);
            state->changed.notify_all();
            // Waiting gives up the mutex, so the test and other workers can go on using the state
            // meanwhile.
            state->changed.wait(lock, [&] { return state->held.count(url) == 0; });
            // Marked before the throw or the lookup, so failing addresses count as answered too.
            // The caller may not have received the result yet.
            state->answered.insert(url);
            state->changed.notify_all();
            if (state->failing.count(url) > 0) {
                throw std::runtime_error("no picture");
            }
            const auto found = state->answers.find(url);
            return found != state->answers.end() ? found->second : std::nullopt;
        };
    }

private:
    // Gives up after ten seconds and returns what the predicate says then, so a worker that never
    // comes fails the test instead of hanging it. The predicate runs with the mutex held and must
    // not lock it again.
    template <typename Done> bool waitUntil(Done done)
    {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::seconds(10), done);
    }

    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, std::optional<Pixels>> answers;
        std::set<std::string> failing;
        std::set<std::string> held;
        std::set<std::string> answered;
        std::vector<std::string> asked;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// `count` pixels of `grey` in every channel, then `colourful` pixels of `colour`.
Pixels pixels(std::uint32_t grey, int count, std::uint32_t colour = 0, int colourful = 0)
{
    // The multiplication repeats the byte in all three channels: 0x80 * 0x010101 = 0x808080, made
    // opaque by the OR. `grey` must stay within 0xFF, or it spills into the next channel.
    Pixels all(static_cast<std::size_t>(count), 0xFF000000u | grey * 0x010101u);
    // `colour` is taken as 0xAARRGGBB and used as it is, so callers include the alpha.
    all.insert(all.end(), static_cast<std::size_t>(colourful), colour);
    return all;
}

// Gives each test its own engine, with the fake source and a recording failure handler installed,
// and one JacketTone without a source.
class JacketToneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        design::PlatformUi::of(engine)->setJacketPixels(fake.source());
        // Runs on a worker thread, hence the lock and the captured shared pointer in place of
        // `this`. Rethrowing is how the text is read out of an exception_ptr.
        design::PlatformUi::of(engine)->setFailureHandler([failures = failures](std::exception_ptr failure) {
            try {
                std::rethrow_exception(std::move(failure));
            } catch (const std::exception& escaped) {
                const std::lock_guard lock(failures->mutex);
                failures->texts.emplace_back(escaped.what());
            }
        });
        QQmlComponent component(&engine);
        component.setData("import Scorvane.Djmax.Widgets\nJacketTone {}", QUrl(QStringLiteral("qrc:/Tone.qml")));
        // create() hands ownership to the caller. It returns null when the QML does not compile,
        // and the assertion then prints the reason.
        tone.reset(qobject_cast<JacketTone*>(component.create()));
        ASSERT_TRUE(tone) << component.errorString().toStdString();
    }

    /// Runs Main until the tone has its answer.
    bool settled()
    {
        return main.loop.runUntil([&] { return !tone->work()->busy(); });
    }

    /// What reached the engine's failure handler, from the workers.
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> texts;
    };
    [[nodiscard]] std::vector<std::string> failed() const
    {
        const std::lock_guard lock(failures->mutex);
        return failures->texts;
    }

    // Members are destroyed in reverse order: the tone goes before its engine, the fake lets its
    // held workers go after that, and the main loop goes last.
    testing_support::TestMain main;
    std::shared_ptr<Failures> failures = std::make_shared<Failures>();
    FakePixels fake;
    QQmlEngine engine;
    std::unique_ptr<JacketTone> tone;
};

TEST_F(JacketToneTest, LeansTowardTheColourfulPixelsOfTheAddressAsItIsEncoded)
{
    // The UTF-8 percent-encoded form of the address set below: the two characters become three
    // bytes each and the space becomes %20. The answer is stored under this spelling, so any other
    // would find no pixels.
    const std::string encoded = "https://img.example/j/%E5%B0%81%E9%9D%A2%201.jpg?v=2";
    fake.answer(encoded, pixels(0x80, 119, 0xFFFF0000u, 25));
    tone->setSource(QUrl(QStringLiteral("https://img.example/j/封面 1.jpg?v=2")));
    // Busy at once, before the main loop has had a turn.
    EXPECT_TRUE(tone->work()->busy());
    ASSERT_TRUE(settled());

    EXPECT_EQ(fake.asked(), std::vector<std::string> { encoded });
    ASSERT_TRUE(tone->hasTone());
    EXPECT_GT(tone->tone().red(), tone->tone().green() + 20);
    EXPECT_NEAR(tone->tone().green(), tone->tone().blue(), 2);
}

TEST_F(JacketToneTest, KeepsAPlainGreyAndForgetsItWhenTheSongChanges)
{
    fake.answer("https://img.example/grey.png", pixels(0x77, 144));
    tone->setSource(QUrl(QStringLiteral("https://img.example/grey.png")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(tone->tone(), QColor(0x77, 0x77, 0x77));

    tone->setSource(QUrl());
    // Checked without running the loop: clearing the source drops the tone within the call itself.
    EXPECT_FALSE(tone->hasTone());
    EXPECT_FALSE(tone->work()->busy());
    EXPECT_EQ(fake.asked().size(), 1U) << "no address, nothing to ask";
}

TEST_F(JacketToneTest, ALateAnswerForAnEarlierSongNeverShows)
{
    const std::string earlier = "https://img.example/earlier.png";
    const std::string later = "https://img.example/later.png";
    fake.answer(earlier, pixels(0x00, 0, 0xFFFF0000u, 144));
    fake.answer(later, pixels(0x00, 0, 0xFF0000FFu, 144));
    // Both addresses are held so that the earlier answer is certain to come out before the later
    // one.
    fake.hold(earlier);
    fake.hold(later);
    std::vector<QColor> shown;
    QObject::connect(tone.get(), &JacketTone::toneChanged, tone.get(), [&] { shown.push_back(tone->tone()); });

    tone->setSource(QUrl(QString::fromStdString(earlier)));
    ASSERT_TRUE(fake.waitAsked(earlier));
    // The song changes while a worker is still inside the request for the earlier one, which makes
    // that answer stale.
    tone->setSource(QUrl(QString::fromStdString(later)));
    fake.release(earlier);
    ASSERT_TRUE(fake.waitAnswered(earlier));
    fake.release(later);
    ASSERT_TRUE(settled());

    // Exactly one change, to blue. A red entry, even a brief one, would mean the stale answer got
    // through.
    EXPECT_EQ(shown, std::vector<QColor> { QColor(0, 0, 0xFF) });
}

TEST_F(JacketToneTest, StaysAbsentWithoutPixels)
{
    fake.answer("https://img.example/none.png", std::nullopt);
    fake.answer("https://img.example/empty.png", Pixels {});
    fake.fail("https://img.example/failing.png");
    int changes = 0;
    QObject::connect(tone.get(), &JacketTone::toneChanged, tone.get(), [&] { ++changes; });

    for (const char* address :
        { "https://img.example/none.png", "https://img.example/empty.png", "https://img.example/failing.png" }) {
        SCOPED_TRACE(address);
        // The same tone goes through all three addresses, so each case also starts from the absent
        // tone the previous one left.
        tone->setSource(QUrl(QString::fromUtf8(address)));
        ASSERT_TRUE(settled());
        EXPECT_FALSE(tone->hasTone());
    }
    // Going from no tone to no tone must not emit the signal.
    EXPECT_EQ(changes, 0);
}

TEST_F(JacketToneTest, AFailingSourceIsReportedToTheEnginesFailureHandler)
{
    fake.answer("https://img.example/none.png", std::nullopt);
    fake.fail("https://img.example/failing.png");

    tone->setSource(QUrl(QStringLiteral("https://img.example/none.png")));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(failed().empty()) << "a picture that cannot be loaded is no failure";

    tone->setSource(QUrl(QStringLiteral("https://img.example/failing.png")));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(tone->hasTone());
    // The handler hears of it on the worker.
    EXPECT_TRUE(main.loop.runUntil([&] { return !failed().empty(); }));
    // A single entry with the text the fake threw: reported once and unchanged.
    EXPECT_EQ(failed(), std::vector<std::string> { "no picture" });
}

TEST_F(JacketToneTest, AnEngineWithoutAPixelSourceGivesNoToneAndFetchesNothing)
{
    // An empty function replaces the source that SetUp installed. Nothing is started then, so the
    // checks below need no run of the loop.
    design::PlatformUi::of(engine)->setJacketPixels({});
    tone->setSource(QUrl(QStringLiteral("https://img.example/grey.png")));
    EXPECT_FALSE(tone->work()->busy());
    EXPECT_FALSE(tone->hasTone());
    EXPECT_TRUE(fake.asked().empty());
}

} // namespace
} // namespace djmax::ui
