/*
 * Checks how a failed refresh is turned into the text shown to the user. Each case throws a real
 * exception, and the text function gets it as a plain std::exception, so it has to choose by the
 * thrown type and, for transport failures, by the curl code.
 */
#include "djmax/data/RefreshFailure.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/DatabaseError.h"

#include "core/Failure.h"
#include "core/HttpTimeout.h"
#include "core/HttpTransportFailure.h"
#include "core/json/JsonError.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace djmax {
namespace {

TEST(RefreshFailureTest, NamesEachKindOfFailure)
{
    struct Case {
        std::function<void()> fail;
        std::string text;
    };
    // Only ArchiveException passes its own message on. The others get a fixed text, so an
    // InvalidArgument reads the same with or without a message, and types without a text of their
    // own, such as DatabaseError, end in the general one.
    const std::vector<Case> cases {
        { [] { throw ArchiveException("Token 无效"); }, "Token 无效" },
        { [] { throw core::json::JsonError("missing key"); }, "成绩资料格式不兼容" },
        { [] { throw core::InvalidArgument("成绩包含冲突记录"); }, "成绩资料格式不兼容" },
        { [] { throw core::InvalidArgument(); }, "成绩资料格式不兼容" },
        { [] { throw core::HttpTransportFailure(CURLE_COULDNT_RESOLVE_HOST, "resolve"); },
            "无法连接 V-ARCHIVE，请检查网络或 DNS" },
        { [] { throw core::HttpTimeout(core::HttpTimeoutKind::Socket); }, "V-ARCHIVE 请求超时，请稍后重试" },
        { [] { throw core::HttpTransportFailure(CURLE_PEER_FAILED_VERIFICATION, "verify"); },
            "安全连接失败，请检查网络与系统时间" },
        { [] { throw core::HttpTransportFailure(CURLE_RECV_ERROR, "recv"); }, "网络请求失败，请检查网络后重试" },
        { [] { throw core::IoError("disk", false); }, "网络请求失败，请检查网络后重试" },
        { [] { throw core::InvalidState("无法读取安全存储"); }, "刷新失败" },
        { [] { throw DatabaseError("locked", 5); }, "刷新失败" },
    };
    for (const Case& c : cases) {
        try {
            c.fail();
        } catch (const std::exception& failure) {
            EXPECT_EQ(refreshFailureText(failure), c.text) << failure.what();
        }
    }
}

} // namespace
} // namespace djmax
