#pragma once

namespace core {

class Dispatcher;
class MainDispatcher;

/// The process-wide dispatchers: Main (installed by whoever owns the UI loop), IO and Compute.
class Dispatchers {
public:
    Dispatchers() = delete;

    /// Main: forwards to the installed Main dispatcher. While none is installed (before the UI loop
    /// starts, after it has ended) it is inert: posts are dropped and it is nobody's thread. The same
    /// object for the life of the process.
    [[nodiscard]] static MainDispatcher& main();

    /// Main, except that a task posted from Main runs at once, inline.
    [[nodiscard]] static Dispatcher& mainImmediate();

    /// A pool for blocking work (files, database, network) that grows up to 64 threads.
    [[nodiscard]] static Dispatcher& io();

    /// A pool with one thread per core for CPU-bound work.
    [[nodiscard]] static Dispatcher& compute();

    /// True when a Main dispatcher is installed and the caller runs on its thread.
    [[nodiscard]] static bool onMainThread();

    /// Installs `main` (null for none) and returns what was installed before, once no post still goes
    /// to it. The caller keeps `main` alive until it is replaced; ScopedMainDispatcher does both.
    static MainDispatcher* installMain(MainDispatcher* main);
};

} // namespace core
