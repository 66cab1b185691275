#include "core/SecureRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomUuid, IsALowerCaseVersion4UuidIn8_4_4_4_12Form)
{
    const std::string uuid = core::randomUuid();
    ASSERT_EQ(uuid.size(), 36u);
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(uuid[i], '-') << uuid;
        } else {
            EXPECT_TRUE((uuid[i] >= '0' && uuid[i] <= '9') || (uuid[i] >= 'a' && uuid[i] <= 'f')) << uuid;
        }
    }
    EXPECT_EQ(uuid[14], '4') << uuid;
    EXPECT_NE(std::string_view("89ab").find(uuid[19]), std::string_view::npos) << uuid;
}

TEST(RandomUuid, DiffersFromCallToCall)
{
    EXPECT_NE(core::randomUuid(), core::randomUuid());
}

TEST(SecureRandomBytes, GivesTheRequestedCount)
{
    EXPECT_TRUE(core::secureRandomBytes(0).empty());
    const core::Bytes first = core::secureRandomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, core::secureRandomBytes(32));
}

} // namespace
