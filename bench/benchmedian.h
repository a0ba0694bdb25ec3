#ifndef BENCHMEDIAN_H
#define BENCHMEDIAN_H

// The median time of a piece of work run a number of times, for the benchmarks.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace BenchMedian {

inline double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

#endif
