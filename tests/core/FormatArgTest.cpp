#include "core/FormatArg.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using core::FormatArg;

TEST(FormatArguments, RememberTheirKind)
{
    EXPECT_EQ(FormatArg(std::int8_t { 1 }).kind(), FormatArg::Kind::Int8);
    EXPECT_EQ(FormatArg(short { 1 }).kind(), FormatArg::Kind::Int16);
    EXPECT_EQ(FormatArg(1).kind(), FormatArg::Kind::Int32);
    EXPECT_EQ(FormatArg(1L).kind(), FormatArg::Kind::Int64);
    EXPECT_EQ(FormatArg(1LL).kind(), FormatArg::Kind::Int64);
    EXPECT_EQ(FormatArg(std::size_t { 1 }).kind(), FormatArg::Kind::Int64);
    EXPECT_EQ(FormatArg(1.0F).kind(), FormatArg::Kind::Float);
    EXPECT_EQ(FormatArg(1.0).kind(), FormatArg::Kind::Double);
    EXPECT_EQ(FormatArg(false).kind(), FormatArg::Kind::Boolean);
    EXPECT_EQ(FormatArg(static_cast<const char*>(nullptr)).kind(), FormatArg::Kind::Null);
    EXPECT_THROW(FormatArg(std::numeric_limits<std::uint64_t>::max()), core::InvalidArgument);
}

} // namespace
