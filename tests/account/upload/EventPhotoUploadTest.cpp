/*
 * Runs real uploads against the fake account service and checks three things: the requests it
 * logged, the progress reported and the folder that the upload keeps on disk. A run registers a
 * submission, then registers, sends in parts and commits the photos one after the other, and
 * submits at the end. Success removes the folder; a failure or a cancel leaves it prepared, so the
 * same upload can be run again. Tests shape the service's answers with a script, and the fixture's
 * `drive` moves the test clock over the retry pauses and records them in `waits`.
 */
#include "UploadFixture.h"

#include "account/AccountError.h"
#include "account/upload/UploadTexts.h"
#include "core/Base64.h"
#include "core/Failure.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include "core/async/Cancelled.h"
#include "core/async/OffMain.h"

#include <gmock/gmock.h>

#include <thread>

namespace account::upload::test {
namespace {

using ::testing::ElementsAre;
using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

/// The decoded sizes of the parts sent, in order, and their Base64 texts.
std::vector<std::pair<std::size_t, std::string>> partsSent(FakeAccountService& fake)
{
    // Reads the server's whole log, so in a test with several runs the result covers all of them;
    // such tests compare counts from before and after.
    std::vector<std::pair<std::size_t, std::string>> parts;
    for (const RecordedRequest& incoming : fake.server().requests()) {
        if (incoming.method == "PUT") {
            const core::json::Value body = core::json::parse(incoming.body);
            const std::string data(*core::json::primitiveContent(*body.find("data")));
            parts.emplace_back(core::base64Decode(data)->size(), data);
        }
    }
    return parts;
}

class EventPhotoUploadTest : public UploadFixture {
protected:
    EventPhotoUpload upload { account::test::kAlice, core::randomUuid() };

    [[nodiscard]] std::string id() const { return upload.uploadId(); }

    /// Fails the requests for which `fails` says so, as the reply it gives.
    void intercept(std::function<std::optional<Reply>(const RecordedRequest&)> fails)
    {
        // Starts from a default script, so apart from the interceptor the service behaves as
        // usual, and a request for which `fails` returns nothing gets the normal reply.
        FakeAccountService::EventUploadScript script;
        script.intercept = std::move(fails);
        fake.serveEventUploads(std::move(script));
    }
};

TEST_F(EventPhotoUploadTest, AFreshUploadRegistersSendsCommitsAndSubmitsThenRemovesItsFolder)
{
    // Parts hold 32,768 bytes. 40,000 splits into 32,768 + 7,232, and 70,000 into 32,768 + 32,768
    // + 4,464, which gives five parts and 110,000 bytes in total.
    const std::vector<std::string> photos { picked(40'000), picked(70'000) };
    const auto failure = run(upload, photos);
    // gtest evaluates the streamed text only if the assertion fails. That matters here, because
    // `failureText` rethrows its argument and a null pointer must not be rethrown.
    ASSERT_EQ(failure, nullptr) << failureText(failure);
    for (const std::string& photo : photos) {
        EXPECT_FALSE(std::filesystem::exists(photo)) << "a confirmed upload leaves no picked photo behind";
    }

    const std::string submission = "/v1/me/events/submissions/" + id();
    // `ElementsAre` fixes both order and number: photo 1 is committed before photo 2 is even
    // registered, and the submit comes last.
    EXPECT_THAT(uploadRequests(),
        ElementsAre("POST /v1/me/events/rounds/round-7/submissions", "POST " + submission + "/photos",
            "PUT /v1/me/events/photos/photo-1/parts/0", "PUT /v1/me/events/photos/photo-1/parts/1",
            "POST /v1/me/events/photos/photo-1/commit", "POST " + submission + "/photos",
            "PUT /v1/me/events/photos/photo-2/parts/0", "PUT /v1/me/events/photos/photo-2/parts/1",
            "PUT /v1/me/events/photos/photo-2/parts/2", "POST /v1/me/events/photos/photo-2/commit",
            "POST " + submission + "/submit"));
    const auto parts = partsSent(fake);
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0].first, 32'768u);
    EXPECT_EQ(parts[1].first, 7'232u);
    EXPECT_EQ(parts[2].first, 32'768u);
    EXPECT_EQ(parts[3].first, 32'768u);
    EXPECT_EQ(parts[4].first, 4'464u);

    // The task filled `seen` on another thread, but `run` returns only after awaiting that task,
    // so it can be read here without a lock.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().confirmed, 110'000);
    EXPECT_EQ(seen.back().total, 110'000);
    EXPECT_EQ(seen.back().step, EventUploadStep::SUBMITTING);
    EXPECT_EQ(seen.front().stage, "准备／压缩第 1/2 张");
    EXPECT_EQ(remoteStarts, 1);
    // The upload's own folder goes as well as the picked photos, so there is nothing left to
    // resume.
    EXPECT_FALSE(std::filesystem::exists(upload.directory()));
    const auto held = fake.eventSubmissions();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].status, "pending");
    EXPECT_EQ(held[0].note, "note");
    EXPECT_EQ(held[0].photos.size(), 2u);
    // The service keeps the bytes sent, and its thumbnail answers with them.
    const core::json::Value thumbnail = driveValue([&] {
        return service.request("/v1/me/events/photos/photo-1/thumbnail", "GET", std::nullopt, account::test::kAlice);
    });
    EXPECT_EQ(core::base64Decode(std::string(*core::json::primitiveContent(*thumbnail.find("data")))),
        held[0].photos[0].content);
    EXPECT_EQ(held[0].photos[0].content.size(), 40'000u);
}

TEST_F(EventPhotoUploadTest, APhotoOneByteOverAPartTakesTwoPartsTheSecondPaddedTwice)
{
    // 32,769 = 32,768 + 1. Base64 turns the single leftover byte into two characters and two "=",
    // hence the four characters expected below.
    const auto failure = run(upload, { picked(32'769) });
    ASSERT_EQ(failure, nullptr) << failureText(failure);
    const auto parts = partsSent(fake);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].first, 32'768u);
    EXPECT_EQ(parts[1].first, 1u);
    EXPECT_EQ(parts[1].second.size(), 4u);
    EXPECT_TRUE(parts[1].second.ends_with("=="));
    const auto announced
        = std::find_if(seen.begin(), seen.end(), [](const EventUploadProgress& p) { return p.detail == "分块 2/2"; });
    EXPECT_NE(announced, seen.end());
}

TEST_F(EventPhotoUploadTest, ARerunSkipsWhatTheServiceHoldsAndSendsAgainWhatItDoesNot)
{
    struct Case {
        const char* name;
        // The state that the service reports for photos it holds. The comparison is
        // case-sensitive, which is what the second case shows.
        std::string heldState;
        // Photo 2 (70,000 bytes) takes 3 parts in the second run. If photo 1 (40,000 bytes) has to
        // go again, its 2 parts make it 5.
        std::size_t secondRunPuts;
    };
    // Photo 2's first part is refused once (a 400, not retried), after photo 1 was committed.
    const Case cases[] = {
        { "ready: photo 1 is reused", "ready", 3 },
        { "READY is not ready: photo 1 is sent again", "READY", 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new id for each case, so no case finds the folder or submission of the one before.
        const EventPhotoUpload again(account::test::kAlice, core::randomUuid());
        const std::vector<std::string> photos { picked(40'000), picked(70'000) };
        // Shared ownership, because the interceptor keeps the counter for as long as the service
        // holds the script.
        auto refused = std::make_shared<std::atomic<int>>(0);
        FakeAccountService::EventUploadScript script;
        script.heldState = c.heldState;
        script.intercept = [refused](const RecordedRequest& incoming) -> std::optional<Reply> {
            // The counter stands last in the condition, so only a matching request raises it. The
            // first match sees 0 and is refused; the second run's request sees 1 and passes.
            if (incoming.method == "PUT" && incoming.path.ends_with("/parts/0")
                && incoming.path.find("photo-1/") == std::string::npos && refused->fetch_add(1) == 0) {
                return jsonReply(400, R"({"detail":"请求无效"})");
            }
            return std::nullopt;
        };
        fake.serveEventUploads(script);
        const auto first = run(again, photos);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(statusOf(first), 400);
        // The refused run leaves its folder, and the second run resumes from that.
        EXPECT_TRUE(again.isPrepared());

        // The first run's parts remain in the log, so only the difference belongs to the second
        // run.
        const std::size_t putsBefore = partsSent(fake).size();
        seen.clear();
        const auto second = run(again, photos);
        ASSERT_EQ(second, nullptr) << failureText(second);
        EXPECT_EQ(partsSent(fake).size() - putsBefore, c.secondRunPuts);
        if (c.heldState == "ready") {
            const auto reused = std::find_if(seen.begin(), seen.end(),
                [](const EventUploadProgress& p) { return p.stage == "第 1/2 张已校验，复用已上传照片"; });
            ASSERT_NE(reused, seen.end());
            // Reused bytes count as confirmed at once, though this run hasn't sent them.
            EXPECT_EQ(reused->confirmed, 40'000);
            EXPECT_EQ(reused->step, EventUploadStep::VERIFYING);
        }
        EXPECT_FALSE(again.isPrepared());
    }
}

TEST_F(EventPhotoUploadTest, ServerFailuresAreRetriedOnTheMonotonicClockAndTheSubmitsThirdFailureIsUnconfirmed)
{
    struct Case {
        const char* name;
        std::string method;
        std::string suffix;
        int status;
        // How many matching requests fail before the service answers normally.
        int times;
        // The pauses in milliseconds, in order. Three failures give only two pauses, 800 and then
        // 1600, because no attempt follows the third; a 409 gives none.
        std::vector<std::int64_t> waits;
        bool succeeds;
    };
    const Case cases[] = {
        { "503 on a PUT, once", "PUT", "/parts/0", 503, 1, { 800 }, true },
        { "three 502s on the submit", "POST", "/submit", 502, 3, { 800, 1600 }, false },
        { "a 409 on a commit is not retried", "POST", "/commit", 409, 1, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventPhotoUpload attempt(account::test::kAlice, core::randomUuid());
        auto left = std::make_shared<std::atomic<int>>(c.times);
        intercept([c, left](const RecordedRequest& incoming) -> std::optional<Reply> {
            // `fetch_sub` returns the value before the subtraction. With 3 it yields 3, 2 and 1,
            // which fail, and then 0 or less, which lets later requests through.
            if (incoming.method == c.method && incoming.path.ends_with(c.suffix) && left->fetch_sub(1) > 0) {
                return jsonReply(c.status, R"({"detail":"服务暂时不可用"})");
            }
            return std::nullopt;
        });
        // The fixture's lists grow across runs, so they are emptied to hold this case alone.
        waits.clear();
        seen.clear();
        const auto failure = run(attempt, { picked(1'000) });
        EXPECT_EQ(waits, c.waits);
        // The text is guarded because this check can also fail when there is no failure to
        // describe, and a null pointer must not be rethrown.
        EXPECT_EQ(failure == nullptr, c.succeeds) << (failure ? failureText(failure) : "");
        if (!c.succeeds) {
            EXPECT_EQ(statusOf(failure), c.status);
            EXPECT_TRUE(attempt.isPrepared());
        }
        // Only the submit case uses 502. The wording depends on the last progress as well as on
        // the error: at the submit step the outcome is unknown, so the text asks for a retry of
        // the same record.
        if (c.status == 502) {
            EXPECT_EQ(uploadFailureText(seen.back(), failure),
                "提交结果未确认：照片已传完，等待服务器确认提交。服务暂时不可用（HTTP "
                "502）。请重试原记录以确认结果，不要新建重复记录。");
        }
    }
}

TEST_F(EventPhotoUploadTest, ATooLargeRefusalWithTheDefaultTextReadsAsSuch)
{
    intercept([](const RecordedRequest& incoming) -> std::optional<Reply> {
        // The body has no "detail", so the text has to come from the client's own default for 413.
        // The 502 case above shows the service's text instead.
        return incoming.method == "PUT" ? std::optional<Reply>(jsonReply(413, "{}")) : std::nullopt;
    });
    const auto failure = run(upload, { picked(100) });
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(uploadFailureText(seen.back(), failure),
        "本次上传已中断：正在上传第 1/1 张 · 分块 1/1。服务器拒绝了过大的上传请求（HTTP "
        "413）。已保留本次内容，可重试原记录。");
}

TEST_F(EventPhotoUploadTest, ASubmitWithoutAKnownStatusIsUnconfirmedAndKeepsTheFolder)
{
    // The values are raw JSON: a string that is no final status, a JSON null and, with an empty
    // optional, no status at all.
    for (const std::optional<std::string>& status : { std::optional<std::string>("\"uploading\""),
             std::optional<std::string>("null"), std::optional<std::string>() }) {
        SCOPED_TRACE(status.value_or("none"));
        const EventPhotoUpload attempt(account::test::kAlice, core::randomUuid());
        FakeAccountService::EventUploadScript script;
        script.submitStatus = status;
        fake.serveEventUploads(script);
        const std::string photo = picked(100);
        const auto failure = run(attempt, { photo });
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failureText(failure), "提交结果未确认，请重试原记录");
        EXPECT_TRUE(std::filesystem::exists(photo));
        // 0 means an `AccountError` without an HTTP status; another kind of failure would give -1.
        EXPECT_EQ(statusOf(failure), 0);
        EXPECT_TRUE(attempt.isPrepared());
    }
}

TEST_F(EventPhotoUploadTest, DamagedCopiesOrAManifestLeadingOutStopBeforeAnyRequest)
{
    struct Case {
        const char* name;
        std::function<void(const EventPhotoUpload&)> damage;
    };
    // Replaces the first match of `from`. If the manifest doesn't contain it, `find` returns npos
    // and `replace` throws, so a changed manifest layout ends the test with an error instead of
    // leaving the file undamaged.
    const auto rewriteManifest = [](const EventPhotoUpload& prepared, const std::string& from, const std::string& to) {
        const std::string path = prepared.directory() + "/manifest.json";
        std::ifstream in(path);
        // The extra parentheses around the first argument keep this line from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.find(from), from.size(), to);
        std::ofstream(path, std::ios::trunc) << text;
    };
    const Case cases[] = {
        { "a copy changed on disk, same size",
            [](const EventPhotoUpload& prepared) {
                // Opening with both `in` and `out` keeps the content, where `out` alone would
                // truncate it. Bytes 10 to 12 of 2,000 change and the size doesn't, so only a
                // check of the content can notice.
                std::fstream copy(prepared.directory() + "/0.photo", std::ios::in | std::ios::out | std::ios::binary);
                copy.seekp(10);
                copy.put('\x5a').put('\xa5').put('\x00');
            } },
        { "a copy removed",
            [](const EventPhotoUpload& prepared) { std::filesystem::remove(prepared.directory() + "/0.photo"); } },
        { "a copy shortened",
            [](const EventPhotoUpload& prepared) {
                std::filesystem::resize_file(prepared.directory() + "/0.photo", 50);
            } },
        { "a copy replaced by a link",
            [](const EventPhotoUpload& prepared) {
                const std::string copy = prepared.directory() + "/0.photo";
                // The link leads to the same bytes within the same folder, so size and content
                // still match and only the link itself gives cause to refuse.
                std::filesystem::rename(copy, prepared.directory() + "/elsewhere");
                std::filesystem::create_symlink(prepared.directory() + "/elsewhere", copy);
            } },
        { "a manifest file leading out",
            [&](const EventPhotoUpload& prepared) {
                // The target exists and holds the right bytes, so the refusal has to rest on the
                // path and not on a missing file.
                std::filesystem::copy_file(prepared.directory() + "/0.photo", prepared.directory() + "/../x");
                rewriteManifest(prepared, R"("file":"0.photo")", R"("file":"../x")");
            } },
        { "a manifest file that is absolute",
            [&](const EventPhotoUpload& prepared) {
                // Names the very copy that belongs there, only by its full path.
                rewriteManifest(prepared, R"("file":"0.photo")", R"("file":")" + prepared.directory() + R"(/0.photo")");
            } },
        { "a manifest file of another name",
            [&](const EventPhotoUpload& prepared) {
                // A plain name inside the folder with matching bytes; only the name differs from
                // the one the photo was given.
                std::filesystem::copy_file(prepared.directory() + "/0.photo", prepared.directory() + "/6.photo");
                rewriteManifest(prepared, R"("file":"0.photo")", R"("file":"6.photo")");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventPhotoUpload prepared(account::test::kAlice, core::randomUuid());
        const std::vector<std::string> photos { picked(2'000) };
        // Writes the copies and the manifest ahead of the run, so there is something to damage.
        // The run below repeats the same round, photos, note and chart, which leaves the damage as
        // the only difference.
        const auto prepareFailure = drive([&] { (void)prepared.prepare(kRound, photos, "n", "c", {}); });
        ASSERT_EQ(prepareFailure, nullptr) << failureText(prepareFailure);
        c.damage(prepared);
        const std::size_t before = uploadRequests().size();
        remoteStarts = 0;
        const auto failure = run(prepared, photos, "n", "c");
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failureText(failure), "本次上传缓存已清理或损坏，请取消未完成的上传后重新选择照片");
        EXPECT_EQ(uploadRequests().size(), before);
        EXPECT_EQ(remoteStarts, 0);
        // The failure doesn't delete the damaged folder; the message asks the user to cancel the
        // upload instead.
        EXPECT_TRUE(prepared.isPrepared());
    }
}

TEST_F(EventPhotoUploadTest, CancellingBetweenPartsStopsBeforeTheNextAndKeepsTheFolder)
{
    // The interceptor is installed before the task exists, so it reaches the job through this
    // shared slot, and `ready` tells it when the slot is filled.
    auto job = std::make_shared<std::optional<core::Job>>();
    auto ready = std::make_shared<std::atomic<bool>>(false);
    intercept([job, ready](const RecordedRequest& incoming) -> std::optional<Reply> {
        if (incoming.method == "PUT" && incoming.path.ends_with("/parts/1")) {
            // Part 1 can arrive before the test thread has stored the job; reading the slot too
            // early would find it empty.
            while (!ready->load()) {
                std::this_thread::yield();
            }
            (*job)->cancel();
        }
        // The cancelled part still gets its normal reply, so the run stops because of the cancel
        // and not because of a failed request.
        return std::nullopt;
    });
    // 100,000 = 3 × 32,768 + 1,696, so four parts would be sent if nothing stopped the run.
    const std::string photo = picked(100'000);
    // Started directly and not through `drive`, because the test needs the task's handle while it
    // runs.
    auto task = scope.async(core::Dispatchers::io(), [&] {
        upload.upload(kRound, { photo }, "n", "c", asAlice, {}, {});
        return true;
    });
    *job = task;
    // Set only after the job is stored; in the other order the interceptor could read the slot
    // while it is being written.
    ready->store(true);
    core::runOffMain([&] { EXPECT_THROW((void)task.await(), core::Cancelled); });
    std::vector<std::string> puts;
    for (const std::string& sent : uploadRequests()) {
        if (sent.starts_with("PUT")) {
            puts.push_back(sent);
        }
    }
    EXPECT_EQ(puts.size(), 2u) << "parts 0 and 1, and no part 2";
    EXPECT_TRUE(upload.isPrepared());
    EXPECT_TRUE(std::filesystem::exists(photo));
}

TEST_F(EventPhotoUploadTest, IdsFromTheServiceGoIntoPathsAsOneSegment)
{
    intercept([](const RecordedRequest& incoming) -> std::optional<Reply> {
        if (incoming.path.ends_with("/photos") && incoming.method == "POST") {
            // Unescaped, the "/" in this id would add a path segment and the "?" would start a
            // query. As one segment it becomes p%2F1%3Fx.
            return jsonReply(200, R"({"id":"p/1?x","state":"uploading"})");
        }
        return std::nullopt;
    });
    const auto failure = drive([&] { upload.upload("a/b?c", { picked(10) }, "n", "c", asAlice, {}, {}); });
    // The run is expected to fail; what counts is the paths of the requests sent before that.
    ASSERT_NE(failure, nullptr);
    const auto sent = uploadRequests();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], "POST /v1/me/events/rounds/a%2Fb%3Fc/submissions");
    EXPECT_EQ(sent[2], "PUT /v1/me/events/photos/p%2F1%3Fx/parts/0");
}

} // namespace
} // namespace account::upload::test
