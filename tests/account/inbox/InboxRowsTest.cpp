// The rows' map: insertion order, and copies that share a table without seeing each other's changes.

#include "account/inbox/InboxRows.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace account::inbox {
namespace {

InboxId rowIdOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return InboxId::require(id);
}

InboxRow rowOf(int n, int revision = 1)
{
    return std::make_shared<const core::json::Value>(
        core::json::parse("{\"n\":" + std::to_string(n) + ",\"revision\":" + std::to_string(revision) + "}"));
}

/// "n:revision" of each entry, in iteration order.
std::vector<std::string> listed(const InboxRows& rows)
{
    std::vector<std::string> out;
    for (const InboxRows::Entry& entry : rows) {
        out.push_back(
            std::string(entry.row->find("n")->literal()) + ":" + std::string(entry.row->find("revision")->literal()));
    }
    return out;
}

TEST(InboxRowsTest, ACopyKeepsItsOwnChangesInOrder)
{
    for (const int size : { 3, 40, 1000 }) {
        SCOPED_TRACE(size);
        InboxRows original;
        for (int n = 1; n <= size; ++n) {
            original.put(rowIdOf(n), rowOf(n));
        }
        InboxRows copy = original;
        copy.put(rowIdOf(2), rowOf(2, 2));
        copy.put(rowIdOf(size + 1), rowOf(size + 1));
        copy.put(rowIdOf(1), rowOf(1, 3));
        EXPECT_EQ(original.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(copy.size(), static_cast<std::size_t>(size + 1));
        EXPECT_EQ((*original.find(rowIdOf(2)))->find("revision")->literal(), "1");
        EXPECT_EQ((*copy.find(rowIdOf(2)))->find("revision")->literal(), "2");
        EXPECT_EQ(copy.find(rowIdOf(size + 2)), nullptr);
        const std::vector<std::string> seen = listed(copy);
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(size + 1));
        EXPECT_EQ(seen[0], "1:3");
        EXPECT_EQ(seen[1], "2:2");
        EXPECT_EQ(seen.back(), std::to_string(size + 1) + ":1");
        EXPECT_FALSE(copy == original);
        InboxRows again = copy;
        EXPECT_TRUE(again == copy);
    }
}

TEST(InboxRowsTest, ManyChangesFoldIntoATableOfTheirOwn)
{
    InboxRows original;
    for (int n = 1; n <= 500; ++n) {
        original.put(rowIdOf(n), rowOf(n));
    }
    InboxRows copy = original;
    for (int n = 1; n <= 500; n += 2) {
        copy.put(rowIdOf(n), rowOf(n, 2));
    }
    for (int n = 501; n <= 600; ++n) {
        copy.put(rowIdOf(n), rowOf(n));
    }
    const std::vector<std::string> seen = listed(copy);
    ASSERT_EQ(seen.size(), 600U);
    for (int n = 1; n <= 600; ++n) {
        EXPECT_EQ(
            seen[static_cast<std::size_t>(n - 1)], std::to_string(n) + ":" + (n <= 500 && n % 2 == 1 ? "2" : "1"));
    }
    EXPECT_EQ(listed(original).size(), 500U);
    EXPECT_EQ(listed(original)[0], "1:1");
}

} // namespace
} // namespace account::inbox
