#pragma once

namespace core {

class Dispatcher;
class MainDispatcher;

/// The process-wide dispatchers: Main (installed by whoever owns the UI loop), IO and Compute.
class Dispatchers {
public:
    Dispatchers() = delete;

    /// The installed Main dispatcher; throws InvalidState when none is installed.
    [[nodiscard]] static MainDispatcher& main();

    /// Main, except that a task posted from Main runs at once, inline.
    [[nodiscard]] static Dispatcher& mainImmediate();

    /// A pool for blocking work (files, database, network) that grows up to 64 threads.
    [[nodiscard]] static Dispatcher& io();

    /// A pool with one thread per core for CPU-bound work.
    [[nodiscard]] static Dispatcher& compute();

    /// True when a Main dispatcher is installed and the caller runs on its thread.
    [[nodiscard]] static bool onMainThread();

    /// Installs `main` (null for none) and returns what was installed before. The caller keeps it alive
    /// until it is replaced; ScopedMainDispatcher does both.
    static MainDispatcher* installMain(MainDispatcher* main);
};

} // namespace core
