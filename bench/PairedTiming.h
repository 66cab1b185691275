#pragma once

// Times the app's code and a baseline doing the same work, alternately in each iteration, so that
// their ratio holds on a machine busy with other work: in the thread's CPU time, or in wall time
// where the app's side spreads over threads. Reported as the counters "appMs", "baselineMs" and
// "ratio" (app over baseline).

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench_support {

class PairedTiming {
public:
    enum class Clock { ThreadCpu, Wall };

    explicit PairedTiming(benchmark::State& state, Clock clock = Clock::ThreadCpu)
        : state_(state)
        , clock_(clock == Clock::Wall ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID)
    {
    }
    PairedTiming(const PairedTiming&) = delete;
    PairedTiming& operator=(const PairedTiming&) = delete;

    ~PairedTiming()
    {
        const auto iterations = static_cast<double>(state_.iterations());
        if (iterations > 0 && baseline_ > 0) {
            state_.counters["appMs"] = app_ / iterations * 1e3;
            state_.counters["baselineMs"] = baseline_ / iterations * 1e3;
            state_.counters["ratio"] = app_ / baseline_;
        }
    }

    template <class F> void app(F&& work) { app_ += timed(work); }
    template <class F> void baseline(F&& work) { baseline_ += timed(work); }

private:
    [[nodiscard]] double now() const
    {
        timespec at {};
        clock_gettime(clock_, &at);
        return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
    }

    template <class F> double timed(F& work) const
    {
        const double start = now();
        work();
        return now() - start;
    }

    benchmark::State& state_;
    clockid_t clock_;
    double app_ = 0;
    double baseline_ = 0;
};

} // namespace bench_support
