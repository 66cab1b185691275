#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace design {

/// Where jacket tones read a picture's colours: for an address, its pixels sampled down to a
/// few (the app loads them through its image loader), each as 32-bit ARGB, not premultiplied;
/// none when the picture cannot be loaded. Called on a worker thread inside a task that a new
/// source cancels; blocking there is fine.
using JacketPixelSource = std::function<std::optional<std::vector<std::uint32_t>>(const std::string& url)>;

} // namespace design
