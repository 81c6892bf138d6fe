// Paired timing of a library path against a baseline that does the same work, and the table of
// speed goals that `make bench` writes.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace speed {

struct Result {
    double measured = 0;  // median seconds per call of the measured side
    double baseline = 0;  // the same for the baseline
    double ratio = 0;     // median of the per-round ratios measured / baseline
    int rounds = 0;
};

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times `batch` calls of each side per round, the two sides interleaved and the one that goes
// first alternating, so that a slow stretch of the machine (other builds) hits both. The ratio is
// the median of the rounds' ratios, which a stretch that hit one side of one round cannot move.
// Each side runs once untimed first (caches, first allocations).
template <class Measured, class Baseline>
Result compare(Measured&& measured, Baseline&& baseline, int rounds, int batch = 1) {
    using Clock = std::chrono::steady_clock;
    auto time = [batch](auto& fn) {
        auto start = Clock::now();
        for (int i = 0; i < batch; ++i) fn();
        return std::chrono::duration<double>(Clock::now() - start).count() / batch;
    };
    measured();
    baseline();
    std::vector<double> a, b, ratios;
    for (int r = 0; r < rounds; ++r) {
        double ta, tb;
        if (r % 2) {
            tb = time(baseline);
            ta = time(measured);
        } else {
            ta = time(measured);
            tb = time(baseline);
        }
        a.push_back(ta);
        b.push_back(tb);
        ratios.push_back(tb > 0 ? ta / tb : 0);
    }
    Result res;
    res.measured = median(a);
    res.baseline = median(b);
    res.ratio = median(ratios);
    res.rounds = rounds;
    return res;
}

// The same pairing for sides that time themselves (each call returns the seconds of its timed
// part), so that a side can prepare its state untimed before every run.
template <class Measured, class Baseline>
Result compareTimed(Measured&& measured, Baseline&& baseline, int rounds) {
    measured();
    baseline();
    std::vector<double> a, b, ratios;
    for (int r = 0; r < rounds; ++r) {
        double ta, tb;
        if (r % 2) {
            tb = baseline();
            ta = measured();
        } else {
            ta = measured();
            tb = baseline();
        }
        a.push_back(ta);
        b.push_back(tb);
        ratios.push_back(tb > 0 ? ta / tb : 0);
    }
    Result res;
    res.measured = median(a);
    res.baseline = median(b);
    res.ratio = median(ratios);
    res.rounds = rounds;
    return res;
}

// Seconds that fn takes.
template <class Fn>
double seconds(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "12.3 ns", "45.6 us", "7.89 ms"
inline std::string duration(double s) {
    char buf[32];
    if (s < 1e-6) snprintf(buf, sizeof buf, "%.1f ns", s * 1e9);
    else if (s < 1e-3) snprintf(buf, sizeof buf, "%.1f us", s * 1e6);
    else snprintf(buf, sizeof buf, "%.2f ms", s * 1e3);
    return buf;
}

// The file the rows go to: $QZ_SPEED_TABLE, else speed-goals.md in the working folder.
inline const char* tablePath() {
    const char* p = std::getenv("QZ_SPEED_TABLE");
    return p && *p ? p : "speed-goals.md";
}

// What every limit is multiplied by: $QZ_BENCH_LIMIT_FACTOR, else 1. The check of `make bench`
// sets it to make rows miss.
inline double limitFactor() {
    const char* f = std::getenv("QZ_BENCH_LIMIT_FACTOR");
    double v = f && *f ? std::atof(f) : 1.0;
    return v > 0 ? v : 1.0;
}

// One row of the table: the goal, what is measured against what, the two times, the ratio and
// whether it is within its limit (limit 0: reported without a limit). Printed and appended;
// bench/run-benches.sh reads the rows back (a row near its limit is judged on three runs).
inline bool row(const std::string& goal, const std::string& measured, const std::string& baseline, double measuredValue,
                double baselineValue, double ratio, double limit, const std::string& unitText = "") {
    if (limit > 0) limit *= limitFactor();
    bool ok = limit <= 0 || ratio <= limit;
    char lim[32];
    if (limit > 0) snprintf(lim, sizeof lim, "%.2fx", limit);
    else snprintf(lim, sizeof lim, "-");
    auto value = [&unitText](double v) {
        if (!unitText.empty()) {
            char b[48];
            snprintf(b, sizeof b, "%.2f %s", v, unitText.c_str());
            return std::string(b);
        }
        return duration(v);
    };
    char line[1024];
    snprintf(line, sizeof line, "| %s | %s | %s | %s | %s | %.2fx | %s | %s |\n", goal.c_str(), measured.c_str(),
             baseline.c_str(), value(measuredValue).c_str(), value(baselineValue).c_str(), ratio, lim,
             limit <= 0 ? "reported" : ok ? "within" : "MISSED");
    fputs(line, stdout);
    if (FILE* f = fopen(tablePath(), "a")) {
        fputs(line, f);
        fclose(f);
    }
    return ok;
}

inline bool row(const std::string& goal, const std::string& measured, const std::string& baseline, const Result& r,
                double limit) {
    return row(goal, measured, baseline, r.measured, r.baseline, r.ratio, limit);
}

}  // namespace speed
