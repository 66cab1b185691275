#include "SignInScene.h"

#include "account/ui/signin/AccountSafetyController.h"

#include "ui/design/PlatformUi.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace account::ui::test {
namespace {

class AccountSafetyControllerTest : public SignInScene {
protected:
    void SetUp() override
    {
        SignInScene::SetUp();
        signInAlice();
        page.attach(ui());
    }

    bool idle()
    {
        return waitFor([&] { return !page.busy(); });
    }

    void confirm(const QString& action, const QString& current, const QString& next = {}, const QString& word = {})
    {
        page.open(action);
        page.setCurrentPassword(current);
        page.setNewPassword(next);
        page.setRepeatPassword(next);
        page.setDeleteConfirmation(word);
        ASSERT_TRUE(page.confirmEnabled());
        page.confirm();
        // The fields are wiped as the request starts; the dialog stays while it runs.
        EXPECT_EQ(page.action(), action);
        EXPECT_TRUE(page.currentPassword().isEmpty());
        EXPECT_TRUE(page.newPassword().isEmpty());
        ASSERT_TRUE(idle());
    }

    AccountSafetyController page;
};

TEST_F(AccountSafetyControllerTest, ConfirmButtonsFollowTheirFields)
{
    page.open(QStringLiteral("password"));
    page.setCurrentPassword(QStringLiteral("x"));
    page.setNewPassword(QStringLiteral("1234567"));
    page.setRepeatPassword(QStringLiteral("1234567"));
    EXPECT_FALSE(page.confirmEnabled());
    page.setNewPassword(QStringLiteral("12345678"));
    EXPECT_TRUE(page.repeatMismatch());
    page.setRepeatPassword(QStringLiteral("12345678"));
    EXPECT_TRUE(page.confirmEnabled());
    page.setNewPassword(QString(200, QLatin1Char('p')));
    EXPECT_EQ(page.newPassword().size(), 128);
    page.cancel();
    EXPECT_TRUE(page.currentPassword().isEmpty());

    page.open(QStringLiteral("delete"));
    page.setCurrentPassword(QStringLiteral("x"));
    for (const char* word : { "delete", "Delete", "DELET" }) {
        page.setDeleteConfirmation(QString::fromUtf8(word));
        EXPECT_FALSE(page.confirmEnabled()) << word;
    }
    page.setDeleteConfirmation(QStringLiteral("DELETE and more"));
    EXPECT_EQ(page.deleteConfirmation(), QStringLiteral("DELETE"));
    EXPECT_TRUE(page.confirmEnabled());
    EXPECT_EQ(page.confirmText(), QStringLiteral("注销账号"));
}

TEST_F(AccountSafetyControllerTest, APasswordChangeSendsCredentialsOnlyAndSignsOut)
{
    confirm(QStringLiteral("password"), QStringLiteral("correct horse"), QStringLiteral("battery staple"));
    EXPECT_TRUE(page.message().isEmpty()) << page.message().toStdString();
    EXPECT_TRUE(page.action().isEmpty()) << "done, the dialog closes";
    EXPECT_EQ(fake.credentialOf("alice@example.com"), deriveCredential(u"battery staple"));
    EXPECT_FALSE(service.state().value().user.has_value());
    const auto sent = fake.requestsTo("POST", "/v1/me/password");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body.find("correct horse"), std::string::npos);
    EXPECT_EQ(sent[0].body.find("battery staple"), std::string::npos);
}

// A refused request leaves its dialog up, saying why there, for the password to be typed again.
TEST_F(AccountSafetyControllerTest, AWrongPasswordShowsTheServiceTextInTheDialogAndKeepsTheSession)
{
    for (const char* action : { "delete", "export", "password" }) {
        SCOPED_TRACE(action);
        confirm(QString::fromUtf8(action), QStringLiteral("wrong"), QStringLiteral("battery staple"),
            QStringLiteral("DELETE"));
        EXPECT_EQ(page.action(), QString::fromUtf8(action));
        EXPECT_EQ(page.dialogMessage(), QStringLiteral("当前密码不正确"));
        EXPECT_TRUE(page.message().isEmpty()) << "nothing below the menu";
        EXPECT_TRUE(service.state().value().user.has_value());
        page.cancel();
        EXPECT_TRUE(page.dialogMessage().isEmpty());
    }
    EXPECT_EQ(saver->asked, 0);
}

TEST_F(AccountSafetyControllerTest, DeletionSignsOut)
{
    confirm(QStringLiteral("delete"), QStringLiteral("correct horse"), {}, QStringLiteral("DELETE"));
    EXPECT_TRUE(page.message().isEmpty()) << page.message().toStdString();
    EXPECT_TRUE(page.action().isEmpty());
    EXPECT_FALSE(service.state().value().user.has_value());
    EXPECT_TRUE(fake.credentialOf("alice@example.com").empty());
}

TEST_F(AccountSafetyControllerTest, AnExportIsSavedWhereChosenAndLeavesNothingInTheCache)
{
    testing_support::TempDir chosen;
    const std::filesystem::path target = chosen / "mine.zip";
    saver->answer = QString::fromStdString(target.string());
    confirm(QStringLiteral("export"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitFor([&] { return page.message() == QStringLiteral("账号数据已导出"); }))
        << page.message().toStdString();
    EXPECT_TRUE(page.action().isEmpty());
    EXPECT_EQ(saver->asked, 1);
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::is_empty(exports.path()));
    EXPECT_FALSE(page.exportPending());
}

TEST_F(AccountSafetyControllerTest, AClosedSaveDialogSaysSoAndRemovesTheArchive)
{
    saver->answer.reset();
    confirm(QStringLiteral("export"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitFor([&] { return page.message() == QStringLiteral("导出文件未保存"); }))
        << page.message().toStdString();
    EXPECT_TRUE(std::filesystem::is_empty(exports.path()));
}

// A backup listing the export cannot read is the page's general failure: what went wrong inside
// (an internal path such as "$.revision") is for the app's handler, never for the page.
TEST_F(AccountSafetyControllerTest, AnUnreadableBackupShowsThePagesTextAndNeverTheFailuresOwn)
{
    std::vector<std::string> reported;
    design::PlatformUi::of(scene.engine())->setFailureHandler([&](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& thrown) {
            reported.emplace_back(thrown.what());
        }
    });
    page.attach(ui());
    fake.server().reply("GET", "/v1/me/game-backups", testing_support::jsonReply(200, R"({"players":[]})"));
    confirm(QStringLiteral("export"), QStringLiteral("correct horse"));
    EXPECT_EQ(page.dialogMessage(), QStringLiteral("操作未完成，请重试"));
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_NE(reported[0].find("revision"), std::string::npos) << reported[0];
    EXPECT_EQ(saver->asked, 0);
    EXPECT_TRUE(std::filesystem::is_empty(exports.path()));
}

// The outcome of the export and a request's failure: a new request clears both.
TEST_F(AccountSafetyControllerTest, ANewRequestClearsTheLastLine)
{
    confirm(QStringLiteral("delete"), QStringLiteral("wrong"), {}, QStringLiteral("DELETE"));
    EXPECT_EQ(page.dialogMessage(), QStringLiteral("当前密码不正确"));
    page.cancel();
    saver->answer.reset();
    confirm(QStringLiteral("export"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitFor([&] { return page.message() == QStringLiteral("导出文件未保存"); }))
        << page.message().toStdString();
    page.open(QStringLiteral("password"));
    page.setCurrentPassword(QStringLiteral("wrong"));
    page.setNewPassword(QStringLiteral("battery staple"));
    page.setRepeatPassword(QStringLiteral("battery staple"));
    page.confirm();
    EXPECT_TRUE(page.message().isEmpty()) << "cleared as the request starts";
    EXPECT_TRUE(page.dialogMessage().isEmpty());
    ASSERT_TRUE(idle());
    EXPECT_EQ(page.dialogMessage(), QStringLiteral("当前密码不正确"));
    EXPECT_TRUE(page.message().isEmpty());
}

TEST_F(AccountSafetyControllerTest, AnotherAccountStartsThePageAfresh)
{
    page.open(QStringLiteral("password"));
    page.setCurrentPassword(QStringLiteral("x"));
    page.setUserId(QStringLiteral("b0b00000-0000-4000-8000-000000000002"));
    EXPECT_TRUE(page.action().isEmpty());
    EXPECT_TRUE(page.currentPassword().isEmpty());
    // A page of an account that is not signed in sends nothing.
    page.open(QStringLiteral("export"));
    page.setCurrentPassword(QStringLiteral("correct horse"));
    page.confirm();
    EXPECT_FALSE(page.busy());
    EXPECT_TRUE(fake.requestsTo("POST", "/v1/me/export").empty());
}

} // namespace
} // namespace account::ui::test
