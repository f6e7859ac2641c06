#pragma once
// What the bench programs share with the performance report (tools/bench): every figure
// that belongs in the report is also printed as one line
//   report: KEY VALUE UNIT
// UNIT "ratio" is a wire-time lower bound divided by the measured time (1.0 is the bus's
// own limit); other units are plain measurements.

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

inline void report(const char *key, double value, const char *unit)
{
    std::printf("report: %s %.3f %s\n", key, value, unit);
    std::fflush(stdout);
}

} // namespace bench
