// A long story for the line breaker's benchmarks: the sample document's Japanese text repeated to
// a given length, in runs of about 1,000 characters that alternate between Japanese hard, Japanese
// soft, the user set "Newspaper" and no set, so that run edges fall anywhere in a line.
#pragma once

#include <algorithm>
#include <memory>

#include "BenchHost.h"
#include "text/LineBreakerRuns.h"

struct LongStory {
  BenchHost host;
  Document* doc = nullptr;
  StoryText* story = nullptr;

  explicit LongStory(size_t length) {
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

  // The story of state.range(0) characters; nil when the host is not fit to be measured or the
  // story was not made, the benchmark then skipped with the reason.
  static std::unique_ptr<LongStory> Make(benchmark::State& state) {
    const size_t length = size_t(state.range(0));
    auto s = std::make_unique<LongStory>(length);
    std::string problem = s->host.Problem();
    if (problem.empty() && s->story->Length() != int32(length)) problem = "the story was not made";
    if (problem.empty()) return s;
    state.SkipWithError(problem.c_str());
    return nullptr;
  }

  const std::u32string& Text() const { return story->GetText().Chars(); }

  // The runs as the document window gathers them.
  std::vector<KinsokuRun> Runs() const { return LineBreakerRuns(doc->GetDatabase(), *story); }
};
