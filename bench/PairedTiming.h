#pragma once

// Times the app's code and baselines doing the same work, alternately in each iteration, so that
// their ratio holds on a machine busy with other work: in the thread's CPU time, or in wall time
// where the app's side spreads over threads. Reported as the counters "appMs", "baselineMs" and
// "ratio" (app over baseline), and for each further named baseline "<name>Ms" and "<name>Ratio".
// In a benchmark run on several threads each thread times its own work and the counters are the
// threads' mean.

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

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
        if (iterations <= 0 || app_ <= 0) {
            return;
        }
        const auto mean = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgThreads); };
        state_.counters["appMs"] = mean(app_ / iterations * 1e3);
        if (baseline_ > 0) {
            state_.counters["baselineMs"] = mean(baseline_ / iterations * 1e3);
            state_.counters["ratio"] = mean(app_ / baseline_);
        }
        for (const auto& [name, seconds] : named_) {
            state_.counters[name + "Ms"] = mean(seconds / iterations * 1e3);
            state_.counters[name + "Ratio"] = mean(app_ / seconds);
        }
    }

    template <class F> void app(F&& work) { app_ += timed(work); }
    template <class F> void baseline(F&& work) { baseline_ += timed(work); }
    /// A further baseline, reported under `name`.
    template <class F> void baseline(const std::string& name, F&& work) { named_[name] += timed(work); }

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
    std::map<std::string, double> named_;
};

} // namespace bench_support
