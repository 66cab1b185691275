/*
 * Checks the CRC-32 of the digits 1 to 9 against the standard value, in one call and carried
 * across two.
 */
#include "core/Crc32.h"

#include <gtest/gtest.h>

namespace {

using core::bytesOf;
using core::crc32;

TEST(Crc32, MatchesTheStandardCheckValue)
{
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xcbf43926u);
    EXPECT_EQ(crc32({}), 0u);
}

TEST(Crc32, ContinuesAcrossPieces)
{
    EXPECT_EQ(crc32(bytesOf("6789"), crc32(bytesOf("12345"))), 0xcbf43926u);
    // An empty piece hands the running value back unchanged.
    EXPECT_EQ(crc32({}, 0xcbf43926u), 0xcbf43926u);
}

} // namespace
