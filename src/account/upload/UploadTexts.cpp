#include "account/upload/UploadTexts.h"

#include "account/AccountError.h"
#include "account/AccountTexts.h"
#include "account/upload/PhotoRefused.h"
#include "core/Failure.h"
#include "core/TextFormat.h"
#include "core/async/Cancelled.h"
#include "core/text/Regex.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <filesystem>
#include <ios>

namespace account::upload {

namespace {

constexpr std::size_t kMostCauseUnits = 200;
constexpr std::string_view kUnexpected = "上传处理异常，请重试原记录";
constexpr std::string_view kFilesFailed = "无法读取或保存上传内容，请检查图片文件权限和电脑磁盘空间";

struct UploadCause {
    std::string text;
    std::int32_t status = 0;
    bool accountError = false;
};

UploadCause uploadCauseOf(const std::exception_ptr& failure)
{
    if (failure == nullptr) {
        return { std::string(kUnexpected) };
    }
    try {
        std::rethrow_exception(failure);
    } catch (const AccountError& error) {
        const std::string message = error.message();
        if (message.empty()) {
            return { std::string(account::texts::kServiceUnavailable), error.status(), true };
        }
        if (error.status() == 413 && message == account::texts::kServiceUnavailable) {
            return { "服务器拒绝了过大的上传请求", error.status(), true };
        }
        return { std::string(core::text::utf16Prefix(message, kMostCauseUnits)), error.status(), true };
    } catch (const core::IoError&) {
        return { std::string(kFilesFailed) };
    } catch (const std::filesystem::filesystem_error&) {
        return { std::string(kFilesFailed) };
    } catch (const std::ios_base::failure&) {
        return { std::string(kFilesFailed) };
    } catch (...) {
        return { std::string(kUnexpected) };
    }
}

std::string uploadPlaceOf(const std::optional<EventUploadProgress>& progress)
{
    std::string place;
    if (progress) {
        place = progress->stage;
        if (!core::text::isBlank(progress->detail)) {
            place += " · " + progress->detail;
        }
    }
    return core::text::isBlank(place) ? std::string("准备上传内容") : place;
}

} // namespace

std::string uploadFailureText(const std::optional<EventUploadProgress>& progress, const std::exception_ptr& failure)
{
    static const core::text::Regex kAddress(R"((?:https?://|content://|file://)\S+)");
    // A refused photo is mended by picking again, not by retrying: its own text says so.
    try {
        if (failure != nullptr) {
            std::rethrow_exception(failure);
        }
    } catch (const PhotoRefused& refused) {
        return refused.message();
    } catch (...) {
    }
    const UploadCause cause = uploadCauseOf(failure);
    const std::string text = kAddress.replaceAll(cause.text, "[地址已省略]");
    const bool unconfirmed = cause.accountError && progress && progress->step == EventUploadStep::SUBMITTING
        && (cause.status == 0 || cause.status > 499);
    std::string result = unconfirmed ? "提交结果未确认" : "本次上传已中断";
    result += "：" + uploadPlaceOf(progress) + "。" + text;
    if (cause.status >= 1) {
        result += "（HTTP " + std::to_string(cause.status) + "）";
    }
    result += "。";
    result += unconfirmed ? "请重试原记录以确认结果，不要新建重复记录。" : "已保留本次内容，可重试原记录。";
    return result;
}

std::string uploadSizeText(std::int64_t bytes)
{
    if (bytes < 1'048'576) {
        return core::format("%.0f KB", { static_cast<double>(bytes) / 1024.0 });
    }
    return core::format("%.2f MB", { static_cast<double>(bytes) / 1'048'576.0 });
}

namespace texts {

std::string preparingPhotoStage(std::string_view place)
{
    return "准备／压缩第 " + std::string(place) + " 张";
}

std::string registeringPhotoStage(std::string_view place)
{
    return "准备第 " + std::string(place) + " 张照片";
}

std::string reusedPhotoStage(std::string_view place)
{
    return "第 " + std::string(place) + " 张已校验，复用已上传照片";
}

std::string uploadingPhotoStage(std::string_view place)
{
    return "正在上传第 " + std::string(place) + " 张";
}

bool isUploadingStage(std::string_view stage)
{
    return stage.starts_with("正在上传");
}

std::string verifyingPhotoStage(std::string_view place)
{
    return "服务器校验第 " + std::string(place) + " 张";
}

std::string partDetail(std::string_view place)
{
    return "分块 " + std::string(place);
}

} // namespace texts

} // namespace account::upload
