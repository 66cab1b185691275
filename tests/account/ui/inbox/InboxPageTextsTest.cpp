// What a screen reader says of a conversation row.

#include "account/ui/inbox/InboxPageTexts.h"

#include <gtest/gtest.h>

namespace account::ui::inbox {
namespace {

TEST(InboxPageTexts, ARowReadsItsTitleAndPreviewAndTheUnreadCountOnlyWithABadge)
{
    struct Case {
        const char* badge;
        const char* expected;
    };
    // The badge is passed as text, not as a number: "99+" keeps its plus sign and becomes "99+
    // 条未读". An empty badge drops the whole clause, including the comma before it.
    const Case cases[] = {
        { "", "管理员来信，关于社区规范的提醒" },
        { "2", "管理员来信，关于社区规范的提醒，2 条未读" },
        { "99+", "管理员来信，关于社区规范的提醒，99+ 条未读" },
    };
    const InboxPageTexts texts;
    for (const Case& c : cases) {
        EXPECT_EQ(texts.rowDescription(
                      QStringLiteral("管理员来信"), QStringLiteral("关于社区规范的提醒"), QString::fromUtf8(c.badge)),
            QString::fromUtf8(c.expected))
            << c.badge;
    }
}

} // namespace
} // namespace account::ui::inbox
