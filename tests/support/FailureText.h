#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace testing_support {

/// The message of the `Failure` that `call` throws. When it throws nothing the test fails and the
/// text is empty; any other exception goes on to the test.
template <class Failure, class Call> std::string failureText(Call&& call)
{
    try {
        std::forward<Call>(call)();
    } catch (const Failure& failure) {
        return failure.message();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

} // namespace testing_support
