#include "account/ui/AccountFailures.h"

#include "account/AccountError.h"
#include "account/Credential.h"
#include "account/ui/AccountTexts.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace account::ui {
namespace {

struct Case {
    const char* name;
    std::function<void()> fails;
    std::string shown;
    bool reported;
};

std::string keychain(std::string_view text)
{
    return std::string(text);
}

// What every part of the account UI shows for failures it does not expect: its general text, and
// the app's handler hears of them. An exception's own text never reaches the user.
std::vector<Case> unexpected(const std::string& general)
{
    return {
        { "an internal path", [] { throw core::Failure("Missing required member at path: $.items"); }, general, true },
        { "a malformed answer", [] { throw core::json::JsonError("Missing required member").inMember("items"); },
            general, true },
        { "a logic error", [] { throw std::logic_error("vector::_M_range_check"); }, general, true },
        { "a state check", [] { core::check(false); }, general, true },
        { "not an exception", [] { throw 42; }, general, true },
    };
}

void expectTexts(const ::ui::room::FailureTexts& texts, const std::vector<Case>& cases)
{
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::exception_ptr thrown;
        try {
            each.fails();
        } catch (...) {
            thrown = std::current_exception();
        }
        ASSERT_TRUE(thrown);
        int reported = 0;
        EXPECT_EQ(texts.textFor(thrown, [&](std::exception_ptr) { ++reported; }), each.shown);
        EXPECT_EQ(reported, each.reported ? 1 : 0);
    }
}

std::vector<Case> with(std::vector<Case> cases, const std::vector<Case>& more)
{
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

TEST(AccountFailures, TheSignInNamesTheServicesRefusalsAndTheKeyring)
{
    expectTexts(signInFailures(),
        with(
            {
                { "a wrong password", [] { throw AccountError("邮箱或密码错误", 401); }, "邮箱或密码错误", false },
                { "a busy service", [] { throw AccountError("操作频繁，请稍后再试", 429, 120); },
                    "操作频繁，请稍后再试", false },
                { "no network", [] { throw AccountError("账号服务连接超时，请重试（TIMEOUT）"); },
                    "账号服务连接超时，请重试（TIMEOUT）", false },
                { "the keyring will not save",
                    [] { throw core::InvalidState(keychain(core::texts::kKeychainSaveFailed)); },
                    AccountTexts::keyringRefused().toStdString(), false },
                { "the keyring will not read",
                    [] { throw core::InvalidState(keychain(core::texts::kKeychainReadFailed)); },
                    AccountTexts::keyringRefused().toStdString(), false },
                { "a password the credential refuses", [] { (void)deriveCredential(u"p\xD800"); }, "操作未完成，请重试",
                    false },
            },
            unexpected("操作未完成，请重试")));
}

TEST(AccountFailures, ASignOutSaysOnlyThatTheKeyringKeptItsCopy)
{
    expectTexts(signOutFailures(),
        with(
            {
                { "the keyring will not clear",
                    [] { throw core::InvalidState(keychain(core::texts::kKeychainClearFailed)); },
                    AccountTexts::signedOutButStored().toStdString(), false },
            },
            unexpected(AccountTexts::signedOutButStored().toStdString())));
}

TEST(AccountFailures, TheSecurityPageNamesTheServiceTheCredentialTheKeyringAndTheExport)
{
    std::vector<Case> cases {
        { "a wrong password", [] { throw AccountError("当前密码不正确", 403); }, "当前密码不正确", false },
        { "a password the credential refuses", [] { (void)deriveCredential(u"\xDC00"); }, "密码包含无效字符", false },
        { "a sign-out that left the keyring's copy",
            [] { throw core::InvalidState(keychain(core::texts::kKeychainClearFailed)); },
            AccountTexts::signedOutButStored().toStdString(), false },
        { "a renewal the keyring would not keep",
            [] { throw core::InvalidState(keychain(core::texts::kKeychainSaveFailed)); },
            AccountTexts::keyringRefused().toStdString(), false },
        { "the inbox cache", [] { throw core::InvalidState("消息缓存暂未清理，请重试"); }, "消息缓存暂未清理，请重试",
            false },
        { "an archive the disk refuses", [] { throw core::IoError("Cannot create /x/y.zip: No space left", false); },
            "操作未完成，请重试", false },
    };
    for (const char* text : { "备份正在更新，请稍后重新导出", "导出大小超限，请联系维护者", "云备份已变化，请重试",
             "云备份条目过多，请联系维护者", "云备份摘要不符，本机数据未修改" }) {
        cases.push_back({ text, [text] { throw core::InvalidArgument(text); }, text, false });
    }
    cases.push_back({ "备份编码无效", [] { throw core::InvalidState("备份编码无效"); }, "备份编码无效", false });
    // The texts are the app's own only as the failures it raises them with.
    cases.push_back({ "a foreign failure with an export's text",
        [] { throw std::runtime_error("云备份已变化，请重试"); }, "操作未完成，请重试", true });
    expectTexts(accountSafetyFailures(), with(cases, unexpected("操作未完成，请重试")));
}

TEST(AccountFailures, TheNoticeArchiveNamesTheServicesTextsOnly)
{
    expectTexts(noticeFailures(),
        with(
            {
                { "maintenance", [] { throw AccountError("公告服务维护中", 503); }, "公告服务维护中", false },
                { "no network", [] { throw AccountError("无法解析账号服务地址（DNS）"); },
                    "无法解析账号服务地址（DNS）", false },
                { "a store failure", [] { throw core::InvalidState(keychain(core::texts::kKeychainReadFailed)); },
                    "公告暂不可用，请重试", true },
            },
            unexpected("公告暂不可用，请重试")));
}

} // namespace
} // namespace account::ui
