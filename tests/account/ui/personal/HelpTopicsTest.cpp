/*
 * Checks the help catalogue from its data up to the screen. The first tests read the topics
 * directly, including that the menu paths quoted in answers exist in `myMenu()`. The later ones
 * check the item keys built from those topics, then open a topic through `PersonalHarness` and
 * follow it to the route, the title and the detail items.
 */
#include "PersonalHarness.h"

#include "account/ui/personal/HelpTopics.h"
#include "account/ui/personal/MyItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace account::ui::personal::test {
namespace {

TEST(HelpTopics, SevenTopicsInOrderAndAnUnknownIdFallsBackToTheSignUp)
{
    std::vector<std::string> ids;
    for (const HelpTopic& topic : helpTopics()) {
        ids.push_back(topic.id);
    }
    EXPECT_EQ(
        ids, (std::vector<std::string> { "signup", "identity", "scores", "avatar", "guide", "update", "feedback" }));
    // Compares addresses, so the lookup has to return the catalogue's own entry and not an equal
    // copy.
    EXPECT_EQ(&helpTopic("feedback"), &helpTopics()[6]);
    EXPECT_EQ(helpTopic("").id, "signup");
    EXPECT_EQ(helpTopic("nope").id, "signup");
    EXPECT_EQ(helpTopic("update").answer.at(1), "新版本需要手动下载：在官网下载页获取桌面版安装包后安装。");
    EXPECT_EQ(signupSteps().size(), 6u);
    EXPECT_EQ(signupTroubles().size(), 3u);
}

// "我的 → …" in an answer leads the reader to a row of the My page that is there.
TEST(HelpTopics, EveryPathThroughTheMyPageNamesOneOfItsRows)
{
    std::set<std::string> rows;
    for (const MyGroup& group : myMenu()) {
        for (const MyEntry& entry : group.entries) {
            rows.emplace(entry.title().toStdString());
        }
    }
    // The opening quote is part of the search text, so only quoted paths count.
    const std::string start = "“我的 → ";
    int paths = 0;
    for (const HelpTopic& topic : helpTopics()) {
        for (const std::string& line : topic.answer) {
            for (std::size_t at = line.find(start); at != std::string::npos; at = line.find(start, at + 1)) {
                const std::size_t from = at + start.size();
                // The row name ends at the next arrow or the closing quote, whichever comes first:
                // “我的 → A → B” and “我的 → A” both give A. If one of them is absent, `find` returns
                // `npos`, the largest value, and `min` picks the other.
                const std::size_t end = std::min(line.find(" → ", from), line.find("”", from));
                EXPECT_TRUE(rows.contains(line.substr(from, end - from))) << topic.id << ": " << line;
                ++paths;
            }
        }
    }
    // Keeps the test from passing on nothing: if the wording of the answers changed and no path
    // matched, the loop above would check no row at all.
    EXPECT_GE(paths, 6);
}

TEST(HelpTopics, EqualityHashAndTextFormCoverEveryField)
{
    HelpTopic a = helpTopic("guide");
    HelpTopic b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // Both topics are copies, so this leaves the catalogue untouched. Changing one character at
    // the end of the last answer line shows that equality and hash reach into the whole list.
    b.answer.back() += "。";
    EXPECT_NE(a, b);
    EXPECT_NE(a.hashCode(), b.hashCode());
    const HelpTopic small { "x", "标题", "问？", { "一", "二" } };
    EXPECT_EQ(small.toString(), "HelpTopic(id=x, title=标题, question=问？, answer=[一, 二])");
}

TEST(HelpItems, TheListAndEachDetailCarryTheirKeys)
{
    EXPECT_EQ(keysOf(helpItems()), (QStringList { QStringLiteral("help-intro"), QStringLiteral("help-topics") }));
    EXPECT_EQ(helpItems().at(1).payload.toList().size(), 7);
    EXPECT_EQ(keysOf(helpDetailItems("signup")),
        (QStringList { QStringLiteral("help-answer:signup"), QStringLiteral("help-signup-guide"),
            QStringLiteral("help-signup-trouble") }));
    // An unknown id takes over the sign-up keys too, so its answer is keyed "help-answer:signup"
    // and not "help-answer:missing".
    EXPECT_EQ(keysOf(helpDetailItems("missing")), keysOf(helpDetailItems("signup")));
    for (const char* id : { "identity", "scores", "avatar", "guide", "update", "feedback" }) {
        EXPECT_EQ(
            keysOf(helpDetailItems(id)), (QStringList { QStringLiteral("help-answer:") + QString::fromLatin1(id) }));
    }
}

TEST(HelpItems, OpeningATopicKeepsItInTheScreenAndGoesToItsPage)
{
    PersonalHarness harness;
    // Before any topic is opened the screen already shows the sign-up title, the same fallback as
    // for an unknown id.
    EXPECT_EQ(harness.screen->helpTitle(), QStringLiteral("注册账号"));
    harness.screen->openHelpTopic(QStringLiteral("avatar"));
    // The route names only the page, without the topic, which is why the screen has to remember
    // the id that the detail page reads.
    EXPECT_EQ(harness.routes, (std::vector<QString> { QStringLiteral("help-detail") }));
    EXPECT_EQ(harness.screen->helpTopic(), QStringLiteral("avatar"));
    EXPECT_EQ(harness.screen->helpTitle(), QStringLiteral("头像与昵称"));
    EXPECT_EQ(harness.screen->helpDetailItems()->items().at(0).key, QStringLiteral("help-answer:avatar"));
}

} // namespace
} // namespace account::ui::personal::test
