#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

/// One fuzz target's body: takes any bytes, and aborts through `expect` when a property fails.
using TargetFunction = void (*)(std::span<const std::uint8_t> input);

/// Registers a target with the seed runner, which runs every target over its seed files.
struct Registration {
    Registration(std::string_view name, TargetFunction run);
};

/// Aborts with `what` when `condition` is false, so that the fuzzer keeps the input as a crash.
void expect(bool condition, const char* what);

/// The input as text, without copying.
[[nodiscard]] inline std::string_view asText(std::span<const std::uint8_t> input)
{
    return { reinterpret_cast<const char*>(input.data()), input.size() };
}

} // namespace fuzz

// Defines a target: under libFuzzer it is the binary's entry point, otherwise it registers with
// the seed runner, so the same file serves both builds.
#ifdef SCORVANE_LIBFUZZER
#define SCORVANE_FUZZ_TARGET(name)                                                                                     \
    static void fuzzTarget_##name(std::span<const std::uint8_t> input);                                                \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        fuzzTarget_##name({ data, size });                                                                             \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void fuzzTarget_##name(std::span<const std::uint8_t> input)
#else
#define SCORVANE_FUZZ_TARGET(name)                                                                                     \
    static void fuzzTarget_##name(std::span<const std::uint8_t> input);                                                \
    static const fuzz::Registration fuzzRegistration_##name(#name, fuzzTarget_##name);                                 \
    static void fuzzTarget_##name(std::span<const std::uint8_t> input)
#endif
