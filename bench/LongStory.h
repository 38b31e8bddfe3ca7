// A long story for the line breaker's benchmarks: the sample document's Japanese text repeated to
// a given length, in runs of about 1,000 characters that alternate between Japanese hard, Japanese
// soft, the user set "Newspaper" and no set, so that run edges fall anywhere in a line.
#pragma once

#include <algorithm>

#include "BenchHost.h"
#include "text/LineBreakerRuns.h"

struct LongStory {
  BenchHost host;
  Document* doc = nullptr;
  StoryText* story = nullptr;
  size_t fLength = 0;

  explicit LongStory(size_t length) : fLength(length) {
    std::u32string sentence;
    {
      Document& sample = host.documents().OpenSample();
      sentence = sample.Story(0)->GetText().Chars();
      host.documents().Close(sample);
    }
    doc = &host.documents().OpenSample();  // the sets of the sample, "Newspaper" among them
    IKinsokuTableList* list = doc->GetTableList();
    const UID sets[] = {list->GetTableUIDByName(KedString("kHardKinsokuName")),
                        list->GetTableUIDByName(KedString("kSoftKinsokuName")),
                        list->GetTableUIDByName(KedString("Newspaper")), kInvalidUID};
    std::u32string text;
    while (text.size() < length) text += sentence;
    text.resize(length);
    story = doc->Story(0);
    story->SetText(WideString(text), sets[0]);
    int32 start = 0;
    for (int32 k = 0; start < int32(length); ++k) {
      const int32 end = std::min(int32(length), start + 1000 + (k % 7) * 13);
      story->SetSet(start, end, sets[k % 4]);
      start = end;
    }
    doc->GetDatabase().ClearHistory();
  }

  const std::u32string& Text() const { return story->GetText().Chars(); }

  // The runs as the document window gathers them.
  std::vector<KinsokuRun> Runs() const { return LineBreakerRuns(doc->GetDatabase(), *story); }

  // Why the story is not fit to be measured; empty when it is.
  std::string Problem() const {
    if (std::string problem = host.Problem(); !problem.empty()) return problem;
    return story->Length() == int32(fLength) ? "" : "the story was not made";
  }
};

// Times two ways of doing one job inside each iteration, so that their ratio comes from one run
// under the same load: the iteration's time is the first way's, the counter "ratio" is first /
// second over the repetition.
class PairTimer {
 public:
  template <class First, class Second>
  void Time(First&& first, Second&& second) {
    const auto t0 = Clock::now();
    first();
    const auto t1 = Clock::now();
    second();
    const auto t2 = Clock::now();
    fFirst += Seconds(t1 - t0);
    fSecond += Seconds(t2 - t1);
    fLastFirst = Seconds(t1 - t0);
  }
  double LastFirst() const { return fLastFirst; }
  void Report(benchmark::State& state, const char* secondName) const {
    const double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["ratio"] = fSecond > 0 ? fFirst / fSecond : 0;
    state.counters[std::string(secondName) + "_ms"] = fSecond / n * 1e3;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  double fFirst = 0, fSecond = 0, fLastFirst = 0;
};
