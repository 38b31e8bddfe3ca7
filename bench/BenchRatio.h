// Ratios for the benchmarks that compare two measurements within one run (a large size with a
// small one, a gesture with the repaint it causes, two ways of one job): each iteration of the
// benchmark's loop takes one sample of each side, so that the shared machine's load falls on both
// alike, and the figure to read is printed as a counter: the ratio of their medians (MeasureRatio),
// or of their sums over a repetition for two ways timed in turns (PairTimer). Header-only, like
// BenchHost.h.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// The seconds that f() takes.
template <class F>
double SecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Timings of one side, in seconds.
class Samples {
 public:
  void Add(double seconds) { fSeconds.push_back(seconds); }
  bool Empty() const { return fSeconds.empty(); }
  // The middle sample (the mean of the middle two for an even count); 0 without samples.
  double Median() const {
    if (fSeconds.empty()) return 0;
    std::vector<double> sorted = fSeconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
  }

 private:
  std::vector<double> fSeconds;
};

// Counters name (the ratio of the medians, numerator over denominator) and, for reading it,
// name_num_us and name_den_us (the two medians in microseconds).
inline void ReportRatio(benchmark::State& state, const std::string& name, const Samples& numerator,
                        const Samples& denominator) {
  const double num = numerator.Median(), den = denominator.Median();
  state.counters[name] = den > 0 ? num / den : 0;
  state.counters[name + "_num_us"] = num * 1e6;
  state.counters[name + "_den_us"] = den * 1e6;
}

// The benchmark's loop for a ratio: each iteration takes one sample of denominator() and then of
// numerator(), in seconds, and the counter name is the ratio of the medians (ReportRatio). A
// negative sample is a failure that ends the loop; the callable says why with SkipWithError.
template <class Numerator, class Denominator>
void MeasureRatio(benchmark::State& state, const std::string& name, Numerator&& numerator, Denominator&& denominator) {
  Samples num, den;
  for (auto _ : state) {
    const double d = denominator();
    const double n = d < 0 ? -1 : numerator();
    if (n < 0) {
      if (!state.error_occurred()) state.SkipWithError("a sample could not be taken");
      break;
    }
    num.Add(n);
    den.Add(d);
    state.SetIterationTime(n + d);
  }
  ReportRatio(state, name, num, den);
}

// Times two ways of doing one job inside each iteration, so that their ratio comes from one run
// under the same load; they take turns at going first, so that neither gains from the caches the
// other warmed. The iteration's time is the first way's, the counter "ratio" is first / second
// over the repetition.
class PairTimer {
 public:
  template <class First, class Second>
  void Time(First&& first, Second&& second) {
    const bool firstGoesFirst = fRounds++ % 2 == 0;
    const double secondTime = firstGoesFirst ? 0 : SecondsOf(second);
    fLastFirst = SecondsOf(first);
    fFirst += fLastFirst;
    fSecond += firstGoesFirst ? SecondsOf(second) : secondTime;
  }
  double LastFirst() const { return fLastFirst; }
  void Report(benchmark::State& state, const char* secondName) const {
    const double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["ratio"] = fSecond > 0 ? fFirst / fSecond : 0;
    state.counters[std::string(secondName) + "_ms"] = fSecond / n * 1e3;
  }

 private:
  int64_t fRounds = 0;
  double fFirst = 0, fSecond = 0, fLastFirst = 0;
};
