/*
 * Checks what surrounds the transfer of an upload: repeated requests, progress reports, withdrawal
 * of a submission and the restoring of a stored draft. The retry test runs the sender on a clock
 * it moves by hand, so waits are measured without being sat through. The progress test passes its
 * own times to one state object, where each step builds on the totals and samples left by those
 * before it. The withdrawal tests compare two places that must agree, the submissions held by the
 * fake service and the upload folder on disk.
 */
#include "UploadFixture.h"

#include "account/AccountError.h"
#include "account/upload/PhotoDraftValues.h"
#include "account/upload/SubmissionWithdrawal.h"
#include "account/upload/UploadProgressState.h"
#include "account/upload/UploadSend.h"
#include "core/IdFormats.h"

#include <gmock/gmock.h>

namespace account::upload::test {
namespace {

using testing_support::jsonReply;

TEST(UploadSendTest, RetriesServerAndConnectionFailuresOnlyAndWaits800Then1600)
{
    struct Case {
        const char* name;
        AccountError failure;
        int attempts;
        std::vector<std::int64_t> waits;
    };
    // Status 0 does not settle the matter: a lost connection, a time-out and a failed lookup are
    // tried again, while a TLS failure, a bad response and a local check are not. Those cases
    // differ in nothing but their text, so a change of wording can change the retries.
    const Case cases[] = {
        { "connection lost", AccountError("账号服务连接中断（REQUEST-IO）", 0), 3, { 800, 1600 } },
        { "time-out", AccountError("账号服务连接超时，请重试（TIMEOUT）", 0), 3, { 800, 1600 } },
        { "host lookup", AccountError("无法解析账号服务地址（DNS）", 0), 3, { 800, 1600 } },
        { "secure connection", AccountError("账号服务安全连接失败，请检查系统时间（TLS）", 0), 1, {} },
        { "response format", AccountError("账号服务响应异常，请重试（RESPONSE）", 0), 1, {} },
        { "503", AccountError("账号服务暂不可用", 503), 3, { 800, 1600 } },
        { "429", AccountError("操作频繁，请稍后再试", 429), 1, {} },
        { "404", AccountError("不存在", 404), 1, {} },
        { "a local check of status 0", AccountError("无法保存本次上传记录", 0), 1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestClock clock;
        // The scope runs on the test clock, so a wait inside the task ends only when the loop
        // below moves the time forward.
        core::Scope scope([](std::exception_ptr) {}, clock);
        // Atomic because the task counts on an io thread while the test reads from its own.
        std::atomic<int> attempts { 0 };
        const UploadRequest failing = [&](const std::string&, const std::string&,
                                          const std::optional<core::json::Value>&) -> core::json::Value {
            ++attempts;
            throw c.failure;
        };
        auto task = scope.async(core::Dispatchers::io(),
            [&] { return sendUploadRequest(failing, "/v1/me/x", "POST", core::json::Value::object()); });
        std::vector<std::int64_t> waits;
        // When no wait is pending within 5 ms the loop just looks again whether the task has
        // ended. For a 503 it sees a wait of 800, advances by it, sees 1600, advances again, and
        // the third failure ends the task.
        while (!task.isCompleted()) {
            if (const auto deadline = clock.awaitNextDeadline(std::chrono::milliseconds(5))) {
                waits.push_back(*deadline - clock.monotonicMillis());
                clock.advanceBy(*deadline - clock.monotonicMillis());
            }
        }
        EXPECT_THROW((void)task.await(), AccountError);
        EXPECT_EQ(attempts.load(), c.attempts);
        EXPECT_EQ(waits, c.waits);
    }
}

TEST(UploadSendTest, AnAnswerThatIsNoObjectFails)
{
    const UploadRequest arrayAnswer
        = [](const std::string&, const std::string&, const std::optional<core::json::Value>&) {
              return core::json::Value::array();
          };
    // An array is valid JSON, so the request itself succeeded; the failure is therefore
    // InvalidState and not an AccountError, which would stand for an answer from the service.
    EXPECT_THROW((void)sendUploadRequest(arrayAnswer, "/v1/me/x", "POST", std::nullopt), core::InvalidState);
}

TEST(UploadProgressStateTest, ThrottlesRepeatsAfterPartsAndMeasuresTheRateOverTheWindow)
{
    std::vector<EventUploadProgress> seen;
    UploadProgressState state(100'000, 1'000, [&](const EventUploadProgress& p) { seen.push_back(p); });
    state.report(1'000, "准备第 1/1 张照片", 0, EventUploadStep::REGISTERING);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].bytesPerSecond, 0);
    EXPECT_EQ(seen[0].observed, 1'000);

    // Confirming comes before reporting, so that the report already includes these bytes. The rate
    // is 32,768 bytes over the 1,000 ms since the first report.
    state.confirm(32'768);
    state.report(2'000, "正在上传第 1/1 张", 32'768, EventUploadStep::TRANSFERRING, "分块 1/4");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].bytesPerSecond, 32'768);
    EXPECT_EQ(seen[1].observed, 2'000);
    // 120 ms later, the same stage, bytes still outstanding: dropped.
    state.confirm(32'768);
    // Only the announcement is dropped. The confirmed bytes still count, and the time 2,120 is
    // remembered, as the next report shows.
    state.report(2'120, "正在上传第 1/1 张", 32'768, EventUploadStep::TRANSFERRING, "分块 2/4");
    EXPECT_EQ(seen.size(), 2u);
    // An announcement without bytes always goes out, and keeps the time bytes last moved.
    state.report(2'130, "正在上传第 1/1 张", 0, EventUploadStep::TRANSFERRING, "分块 3/4");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].observed, 2'120);
    // After a pause of 5 s the last two samples stay: the rate drops rather than resets.
    state.confirm(32'768);
    state.report(7'130, "正在上传第 1/1 张", 32'768, EventUploadStep::TRANSFERRING, "分块 3/4");
    ASSERT_EQ(seen.size(), 4u);
    // Three parts make 98,304 bytes, less the 65,536 known at 2,120: 32,768 bytes over 5,010 ms,
    // or 6,540 per second after integer division.
    EXPECT_EQ(seen[3].bytesPerSecond, (3 * 32'768 - 65'536) * 1000 / (7'130 - 2'120));
    // A part that completes the total is never dropped.
    state.confirm(1'696);
    // Only 10 ms after the last report, which would normally be too soon, but 98,304 + 1,696
    // reaches the total of 100,000.
    state.report(7'140, "正在上传第 1/1 张", 1'696, EventUploadStep::TRANSFERRING, "分块 4/4");
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4].confirmed, 100'000);
}

class WithdrawalTest : public UploadFixture { };

TEST_F(WithdrawalTest, AnInvalidIdSendsNoDelete)
{
    // The second id has 36 characters like a real one, so its length does not give it away; sent
    // as it is, it would step out of the submissions path.
    for (const std::string& id : std::vector<std::string> { "ABC", "../" + std::string(33, 'a'), std::string() }) {
        const auto failure = drive([&] { withdrawSubmission(asAlice, account::test::kAlice, id); });
        EXPECT_NE(failure, nullptr) << id;
    }
    EXPECT_TRUE(fake.requestsTo("DELETE", "/v1/me/events/submissions/ABC").empty());
    // The check above knows a single path. This one covers a DELETE sent to any other.
    for (const auto& incoming : fake.server().requests()) {
        EXPECT_NE(incoming.method, "DELETE") << incoming.path;
    }
}

TEST_F(WithdrawalTest, AnUnfinishedSubmissionIsWithdrawnAndItsFolderGoes)
{
    const EventPhotoUpload upload(account::test::kAlice, core::randomUuid());
    FakeAccountService::EventUploadScript script;
    // Without a submit status the run below fails, yet the submission stays registered and the
    // folder prepared: the state that a withdrawal starts from.
    script.submitStatus = std::nullopt;
    fake.serveEventUploads(script);
    ASSERT_NE(run(upload, { picked(100) }), nullptr);
    ASSERT_TRUE(upload.isPrepared());
    ASSERT_EQ(fake.eventSubmissions().size(), 1u);

    EXPECT_EQ(drive([&] { withdrawSubmission(asAlice, account::test::kAlice, upload.uploadId()); }), nullptr);
    EXPECT_FALSE(std::filesystem::exists(upload.directory()));
    EXPECT_TRUE(fake.eventSubmissions().empty());

    // Gone on the service: withdrawing again fails, the form's own cancel counts it as done.
    const EventPhotoUpload again(account::test::kAlice, upload.uploadId());
    EXPECT_NE(drive([&] { withdrawSubmission(asAlice, account::test::kAlice, upload.uploadId()); }), nullptr);
    EXPECT_EQ(drive([&] { cancelUnfinishedUpload(asAlice, again); }), nullptr);
}

TEST_F(WithdrawalTest, AFailedDeleteLeavesTheFolder)
{
    const EventPhotoUpload upload(account::test::kAlice, core::randomUuid());
    ASSERT_EQ(drive([&] { (void)upload.prepare(kRound, { picked(10) }, "n", "c", {}); }), nullptr);
    FakeAccountService::EventUploadScript script;
    // Only the DELETE is answered here; other requests are passed over by returning nothing.
    script.intercept = [](const testing_support::RecordedRequest& incoming) -> std::optional<testing_support::Reply> {
        return incoming.method == "DELETE" ? std::optional(jsonReply(500, "{}")) : std::nullopt;
    };
    fake.serveEventUploads(script);
    EXPECT_NE(drive([&] { cancelUnfinishedUpload(asAlice, upload); }), nullptr);
    // The folder may go only after the service has confirmed the delete, otherwise the submission
    // would remain with no content left to retry or cancel it by.
    EXPECT_TRUE(upload.isPrepared());
}

TEST(PhotoDraftValuesTest, RestoresOnlyTheUsersPickedPhotosAndLowerCaseUploadIds)
{
    testing_support::ScopedDataHome home;
    const std::string folder = eventSelectedDirectory(account::test::kAlice);
    const std::string bobs = eventSelectedDirectory(account::test::kBob);
    std::vector<std::string> valid;
    // None of these files is created, so a path is judged by its form alone. Eight are stored and
    // the first six come back in their order.
    for (int i = 0; i < 8; ++i) {
        valid.push_back(folder + "/" + core::randomUuid() + ".jpg");
    }
    std::string stored;
    for (const std::string& path : valid) {
        stored += path + (valid.size() % 2 ? "\n" : "\r\n");
    }
    EXPECT_EQ(
        restorePhotoPaths(account::test::kAlice, stored), std::vector<std::string>(valid.begin(), valid.begin() + 6));
    // Each entry breaks one rule: another user's folder, a parent step, a subfolder, a wrong
    // extension, and a suffix after the right one. The last two are separated by a lone carriage
    // return, which has to count as a line end.
    const std::string others = bobs + "/" + core::randomUuid() + ".jpg\n" + folder + "/../" + core::randomUuid()
        + ".jpg\n" + folder + "/sub/" + core::randomUuid() + ".jpg\n" + folder + "/" + core::randomUuid() + ".png\r"
        + folder + "/" + core::randomUuid() + ".jpg.part";
    EXPECT_TRUE(restorePhotoPaths(account::test::kAlice, others).empty());
    EXPECT_EQ(restorePhotoPaths(account::test::kAlice, valid[0] + "\r" + valid[1]),
        (std::vector<std::string> { valid[0], valid[1] }));

    const std::string kept = core::randomUuid();
    EXPECT_EQ(restoreUploadId(kept), kept);
    // The 36 dashes have the right length but no hex digits. A value that is refused or missing is
    // replaced by a fresh id, never repaired, so the result must differ from the input.
    for (const std::optional<std::string>& bad : { std::optional<std::string>("ABC"), std::optional<std::string>(),
             std::optional<std::string>("A11CE000-0000-4000-8000-000000000001"),
             std::optional<std::string>(std::string(36, '-')) }) {
        const std::string drawn = restoreUploadId(bad);
        EXPECT_TRUE(core::isLowerUuid(drawn)) << drawn;
        EXPECT_NE(drawn, bad.value_or(""));
    }
}

} // namespace
} // namespace account::upload::test
