#include "account/backup/BackupJournal.h"
#include "account/backup/GameBackupState.h"
#include "account/backup/QqBackupAction.h"

#include "core/json/JsonError.h"

#include <gtest/gtest.h>

namespace account::backup {
namespace {

TEST(QqBackupActionTest, ChoosesByLocalCloudAndJournal)
{
    struct Case {
        const char* local;
        CloudQq cloud;
        BackupJournal journal;
        QqBackupAction action;
    };
    const std::vector<Case> cases {
        { "", { "", 0 }, {}, QqBackupAction::ACK },
        { "10001", { "10001", 3 }, {}, QqBackupAction::ACK },
        { "", { "20002", 5 }, {}, QqBackupAction::RESTORE },
        { "10001", { "", 0 }, {}, QqBackupAction::UPLOAD },
        { "10001", { "20002", 5 }, { "20002", "20002", 5, 0 }, QqBackupAction::UPLOAD },
        { "10001", { "20002", 5 }, { "20002", "20002", 4, 0 }, QqBackupAction::CONFLICT },
        { "10001", { "20002", 5 }, {}, QqBackupAction::CONFLICT },
        { "", { "10001", 5 }, { "10001", "10001", 5, 0 }, QqBackupAction::UPLOAD },
        { "", { "10001", 5 }, { "", "", 5, 0 }, QqBackupAction::RESTORE },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qqBackupAction(c.local, c.cloud, c.journal), c.action) << c.local << " / " << c.cloud.qq;
    }
}

TEST(BackupJournalTest, LeavesDefaultsOutAndReadsBackEqual)
{
    EXPECT_EQ(encodeBackupJournal({}), "{}");
    EXPECT_EQ(decodeBackupJournal("{}"), BackupJournal {});
    const BackupJournal full { "10001", "", 7, 1'700'000'000'000 };
    EXPECT_EQ(encodeBackupJournal(full),
        R"({"observedQq":"10001","syncedQq":"","qqRevision":7,"lastSuccess":1700000000000})");
    EXPECT_EQ(decodeBackupJournal(encodeBackupJournal(full)), full);
    EXPECT_EQ(decodeBackupJournal(R"({"qqRevision":2,"extra":[1]})"), (BackupJournal { {}, {}, 2, 0 }));
    EXPECT_THROW((void)decodeBackupJournal(R"({"qqRevision":"2"})"), core::json::JsonError);
    EXPECT_THROW((void)decodeBackupJournal(R"({"observedQq":5})"), core::json::JsonError);
}

TEST(BackupJournalTest, PathTakesOnlyAnAccountId)
{
    EXPECT_EQ(backupJournalPath("/data", "a11ce000-0000-4000-8000-000000000001"),
        "/data/qz-game-backup-a11ce000-0000-4000-8000-000000000001.json");
    EXPECT_THROW((void)backupJournalPath("/data", "../../../../etc/passwd-0000-4000-8000"), core::InvalidArgument);
    EXPECT_THROW((void)backupJournalPath("/data", "A11CE000-0000-4000-8000-000000000001"), core::InvalidArgument);
}

TEST(GameBackupStateTest, StartsIdleWaitingForTheFirstSync)
{
    const GameBackupState first;
    EXPECT_FALSE(first.busy);
    EXPECT_EQ(first.lastSuccess, 0);
    EXPECT_EQ(first.message, "等待同步");
    EXPECT_FALSE(first.conflict.has_value());
}

} // namespace
} // namespace account::backup
