#pragma once

#include "support/Reply.h"
#include "support/RouteHandler.h"

#include <string>

namespace testing_support {

/// A route that answers conditional GETs: 304 Not Modified without a body when the request's
/// If-None-Match lists `etag` (or "*"), or, without If-None-Match, when its If-Modified-Since is
/// the `lastModified` text handed out; otherwise `fresh`. Both answers carry the validators.
/// An empty `etag` or `lastModified` is neither sent nor matched.
[[nodiscard]] RouteHandler conditionalReply(Reply fresh, std::string etag, std::string lastModified = {});

} // namespace testing_support
