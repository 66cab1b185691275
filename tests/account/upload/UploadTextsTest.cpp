/*
 * Pins the exact texts shown for a failed upload, for sizes and for a progress record. A failure
 * text is put together from the last progress, which gives the place and the step, and from the
 * exception, which gives the cause and the status. Whole sentences are compared, so a change of
 * wording or punctuation shows up here. Two helpers supply the inputs: one fills a progress record
 * with fixed numbers, the other wraps an exception without throwing it.
 */
#include "account/upload/UploadTexts.h"
#include "account/AccountError.h"
#include "account/upload/PhotoRefused.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace account::upload {
namespace {

// The numbers are arbitrary but distinct, so that the text form can show each in its place. The
// failure texts take only the stage, the detail and the step from the record.
EventUploadProgress at(EventUploadStep step, std::string stage = "正在上传第 1/2 张", std::string detail = "分块 2/3")
{
    return EventUploadProgress { std::move(stage), 10, 20, 5, 100, step, std::move(detail) };
}

// The exception is stored under its static type E. Pass the concrete type: through a base class
// the derived part would be cut off, and with it what the text is chosen by.
template <class E> std::exception_ptr failure(E error)
{
    return std::make_exception_ptr(std::move(error));
}

TEST(UploadFailureTextTest, JoinsPlaceCauseAndStatusAndTellsWhetherTheSubmitMayHaveLanded)
{
    struct Case {
        const char* name;
        std::optional<EventUploadProgress> progress;
        std::exception_ptr failure;
        std::string expected;
    };
    // While submitting, a lost connection or a 500 leaves the result open, so the text warns
    // against a new record. A 409 or a file failure at the same step is a definite end and gets
    // the ordinary text. Status 0 prints no HTTP part. A 413 gets its own explanation only when
    // the service sent the default wording.
    const Case cases[] = {
        { "nothing known", std::nullopt, nullptr,
            "本次上传已中断：准备上传内容。上传处理异常，请重试原记录。已保留本次内容，可重试原记录。" },
        { "503 while registering", at(EventUploadStep::REGISTERING, "准备第 3/4 张照片", ""),
            failure(AccountError("服务维护中", 503)),
            "本次上传已中断：准备第 3/4 张照片。服务维护中（HTTP 503）。已保留本次内容，可重试原记录。" },
        { "413 with the default text", at(EventUploadStep::TRANSFERRING),
            failure(AccountError("账号服务暂不可用", 413)),
            "本次上传已中断：正在上传第 1/2 张 · 分块 2/3。服务器拒绝了过大的上传请求（HTTP "
            "413）。已保留本次内容，可重试原记录。" },
        { "413 with its own text", at(EventUploadStep::TRANSFERRING, "s", ""), failure(AccountError("太大了", 413)),
            "本次上传已中断：s。太大了（HTTP 413）。已保留本次内容，可重试原记录。" },
        { "network failure while submitting", at(EventUploadStep::SUBMITTING, "照片已传完，等待服务器确认提交", ""),
            failure(AccountError("账号服务连接中断（REQUEST-IO）", 0)),
            "提交结果未确认：照片已传完，等待服务器确认提交。账号服务连接中断（REQUEST-IO）。"
            "请重试原记录以确认结果，不要新建重复记录。" },
        { "the same failure while sending", at(EventUploadStep::TRANSFERRING, "s", ""),
            failure(AccountError("账号服务连接中断（REQUEST-IO）", 0)),
            "本次上传已中断：s。账号服务连接中断（REQUEST-IO）。已保留本次内容，可重试原记录。" },
        { "409 while submitting is known", at(EventUploadStep::SUBMITTING, "s", ""), failure(AccountError("冲突", 409)),
            "本次上传已中断：s。冲突（HTTP 409）。已保留本次内容，可重试原记录。" },
        { "500 while submitting is not", at(EventUploadStep::SUBMITTING, "s", ""), failure(AccountError("坏了", 500)),
            "提交结果未确认：s。坏了（HTTP 500）。请重试原记录以确认结果，不要新建重复记录。" },
        { "a file failure while submitting is no account failure", at(EventUploadStep::SUBMITTING, "s", ""),
            failure(core::IoError("x", false)),
            "本次上传已中断：s。无法读取或保存上传内容，请检查图片文件权限和电脑磁盘空间。已保留本次内容，可重试原记录"
            "。" },
        { "a filesystem exception", at(EventUploadStep::PREPARING, "s", ""),
            failure(std::filesystem::filesystem_error("x", std::make_error_code(std::errc::io_error))),
            "本次上传已中断：s。无法读取或保存上传内容，请检查图片文件权限和电脑磁盘空间。已保留本次内容，可重试原记录"
            "。" },
        { "a detail of spaces", at(EventUploadStep::TRANSFERRING, "s", "   "), failure(core::InvalidState()),
            "本次上传已中断：s。上传处理异常，请重试原记录。已保留本次内容，可重试原记录。" },
        { "an address in the cause", at(EventUploadStep::TRANSFERRING, "s", ""),
            failure(AccountError("见 https://example.com/a?b=1 与 file:///tmp/x 说明", 502)),
            "本次上传已中断：s。见 [地址已省略] 与 [地址已省略] 说明（HTTP 502）。已保留本次内容，可重试原记录。" },
        { "an account failure without a text", at(EventUploadStep::TRANSFERRING, "s", ""),
            failure(AccountError("", 401)),
            "本次上传已中断：s。账号服务暂不可用（HTTP 401）。已保留本次内容，可重试原记录。" },
        // A retry of the same photos would be refused again: the refusal alone asks for a new pick.
        { "a photo refused", at(EventUploadStep::PREPARING, "准备／压缩第 1/1 张", ""),
            failure(PhotoRefused("请重新选择照片")), "请重新选择照片" },
        { "a photo gone", at(EventUploadStep::PREPARING, "准备／压缩第 2/2 张", ""),
            failure(PhotoRefused("照片缓存已清理，请重新选择")), "照片缓存已清理，请重新选择" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(uploadFailureText(c.progress, c.failure), c.expected) << c.name;
    }
}

TEST(UploadFailureTextTest, CutsTheCauseAt200UnitsWithoutSplittingAPairThenHidesWhatIsLeftOfAnAddress)
{
    // 199 units, then a pair that would straddle the cut.
    const std::string pairAtCut = std::string(199, 'a') + "😀" + "tail";
    const std::string cut = uploadFailureText(std::nullopt, failure(AccountError(pairAtCut, 400)));
    EXPECT_EQ(
        cut, "本次上传已中断：准备上传内容。" + std::string(199, 'a') + "（HTTP 400）。已保留本次内容，可重试原记录。");

    const std::string straddling = std::string(190, 'b') + " http://example.com/long/path";
    EXPECT_EQ(uploadFailureText(std::nullopt, failure(AccountError(straddling, 400))),
        "本次上传已中断：准备上传内容。" + std::string(190, 'b')
            + " [地址已省略]（HTTP 400）。已保留本次内容，可重试原记录。");
}

TEST(UploadSizeTextTest, KilobytesWithoutDecimalsBelowOneMebibyte)
{
    // The unit is chosen from the bytes before rounding. So 1,048,575 is still shown in KB and
    // rounds up to 1024 KB, while one byte more gives 1.00 MB. Half a kilobyte, 512 bytes, rounds
    // up to 1 KB.
    const std::pair<std::int64_t, const char*> cases[] = {
        { 0, "0 KB" },
        { 512, "1 KB" },
        { 1'048'575, "1024 KB" },
        { 1'048'576, "1.00 MB" },
        { 10'485'760, "10.00 MB" },
        { 1'572'864, "1.50 MB" },
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(uploadSizeText(bytes), text) << bytes;
    }
}

TEST(EventUploadProgressTest, TextFormNamesEveryField)
{
    EXPECT_EQ(at(EventUploadStep::VERIFYING).toString(),
        "EventUploadProgress(stage=正在上传第 1/2 张, confirmed=10, total=20, bytesPerSecond=5, observed=100, "
        "step=VERIFYING, detail=分块 2/3)");
}

} // namespace
} // namespace account::upload
