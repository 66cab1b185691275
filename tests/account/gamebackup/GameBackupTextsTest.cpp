#include "account/gamebackup/GameBackupTexts.h"

#include <gtest/gtest.h>

namespace account::gamebackup {
namespace {

TEST(SyncedMessage, CountsTheRecordsAndSaysWhatIsLeftToDo)
{
    struct Case {
        std::size_t histories;
        std::size_t snapshots;
        std::int32_t conflicts;
        bool qqPending;
        const char* expected;
    };
    const Case cases[] = {
        { 12, 4, 2, true, "12条成长记录、4个键数成绩已同步；2 条同次记录有差异，保留本机，云端副本可导出；QQ号待选择" },
        { 12, 4, 0, false, "12条成长记录、4个键数成绩已同步；QQ已同步" },
        { 0, 0, 1, false, "0条成长记录、0个键数成绩已同步；1 条同次记录有差异，保留本机，云端副本可导出；QQ已同步" },
        { 12000, 4, 0, true, "12000条成长记录、4个键数成绩已同步；QQ号待选择" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(syncedMessage(c.histories, c.snapshots, c.conflicts, c.qqPending), c.expected);
    }
}

} // namespace
} // namespace account::gamebackup
