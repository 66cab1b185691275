#include "DemoEventUploads.h"

#include "DemoJson.h"
#include "DemoServices.h"

#include "core/Digest.h"
#include "core/JpegEncoder.h"
#include "support/FakeAccountService.h"
#include "support/Reply.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace demo {

namespace {

using testing_support::FakeAccountService;
using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

// A score photo stand-in: a 640 × 360 gradient in the demo's colours.
std::vector<std::uint8_t> demoScorePhoto(std::uint32_t tint)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto shade = static_cast<std::uint32_t>(40 + 180 * x / kWidth);
            pixels[static_cast<std::size_t>(y) * kWidth + x]
                = 0xff000000u | (shade << 16) | ((tint >> 8 & 0xffu) << 8) | static_cast<std::uint32_t>(60 + y / 3);
        }
    }
    return *core::encodeJpeg(kWidth, kHeight, pixels.data(), 85, 1u << 20);
}

FakeAccountService::EventPhoto readyPhoto(std::string id, std::uint32_t tint)
{
    std::vector<std::uint8_t> content = demoScorePhoto(tint);
    return { std::move(id), core::sha256Hex(content), static_cast<std::int64_t>(content.size()), "ready",
        std::move(content) };
}

} // namespace

void serveDemoEventUploads(FakeAccountService& service, DemoServices& services, const std::string& accountId)
{
    auto refused = std::make_shared<std::atomic<bool>>(false);
    FakeAccountService::EventUploadScript script;
    script.intercept = [refused, &services](const RecordedRequest& request) -> std::optional<Reply> {
        if (request.method == "PUT" && request.path.ends_with("/parts/1") && !refused->exchange(true)) {
            services.tell("events: refused " + request.path + " once, on purpose");
            return jsonReply(409, R"({"detail":"演示服务故意让这一块失败一次，请重试本次上传"})");
        }
        return std::nullopt;
    };
    script.log = [&services](const std::string& line) { services.tell("events: " + line); };
    service.serveEventUploads(std::move(script));

    FakeAccountService::EventSubmission reviewed;
    reviewed.id = "5c0de000-0000-4000-8000-00000000e001";
    reviewed.owner = accountId;
    reviewed.round = DEMO_EVENT_ROUND;
    reviewed.note = "第一次提交：两张成绩照片";
    reviewed.chart = "Urban Night 8B SC";
    reviewed.status = "approved";
    reviewed.reviewNote = "成绩清晰，已通过。";
    reviewed.created = 1'704'067'200;
    reviewed.photos = { readyPhoto("demo-photo-1", 0x3060a0), readyPhoto("demo-photo-2", 0xa06030) };
    service.addEventSubmission(std::move(reviewed));

    service.server().on("POST", "/demo/review-submission", [&service, &services](const RecordedRequest& request) {
        const std::optional<std::string> id = bodyMember(request, "id");
        const std::optional<std::string> status = bodyMember(request, "status");
        if (!id || !status) {
            return jsonReply(400, R"({"detail":"请求无效"})");
        }
        service.reviewEventSubmission(*id, *status, bodyMember(request, "note").value_or(""));
        services.tell("events: submission " + *id + " is now " + *status);
        return jsonReply(200, "{}");
    });
    services.note(std::string("events: photo uploads are accepted; the first part 1 of this run is refused once, on "
                              "purpose; round ")
        + DEMO_EVENT_ROUND
        + " holds an approved submission with two photos and a review note; a reviewer judges one with "
          "-d '{\"id\":\"…\",\"status\":\"approved\",\"note\":\"…\"}' .../demo/review-submission");
}

} // namespace demo
