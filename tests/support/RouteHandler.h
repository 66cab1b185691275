#pragma once

#include "support/RecordedRequest.h"
#include "support/Reply.h"

#include <functional>

namespace testing_support {

/// Scripts one route of a loopback server: called on a server thread for each request.
using RouteHandler = std::function<Reply(const RecordedRequest&)>;

} // namespace testing_support
