#pragma once

// Times the app's code and a baseline doing the same work, alternately in each iteration and in
// thread CPU time, so that their ratio holds on a machine busy with other work. Reported as the
// counters "appMs", "baselineMs" and "ratio" (app over baseline).

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench_support {

class PairedTiming {
public:
    explicit PairedTiming(benchmark::State& state) : state_(state) {}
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
    static double now()
    {
        timespec at {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
        return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
    }

    template <class F> static double timed(F& work)
    {
        const double start = now();
        work();
        return now() - start;
    }

    benchmark::State& state_;
    double app_ = 0;
    double baseline_ = 0;
};

} // namespace bench_support
