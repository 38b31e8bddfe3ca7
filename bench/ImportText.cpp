// Importing a UTF-8 text file as a new story (File → Import Text: the file read, checked to be UTF-8,
// its line ends made paragraph ends, the story made in one undo step) and pasting into such a story
// (its text and runs rebuilt around the paste, the story's states before and after kept for undo),
// for a novel of 1 MB and of 8 MB (about 350,000 and 2,800,000 characters). Each import is undone
// again, outside the timing, so that every round starts from the same document.
//
// A good result: linear in the size (8 MB takes about eight times 1 MB), and an 8 MB novel in
// well under a second, so that a typesetter never waits on it; a paste costs what copying the story
// (and keeping its state for undo) costs, linear in the story: a few milliseconds in the 1 MB novel,
// tens in the 8 MB one.
#include <fstream>

#include "BenchHost.h"
#include "doc/TextInsertion.h"

namespace {

// A novel of about megabytes MB in the file answered: paragraphs of Japanese, CR LF line ends.
std::string NovelFile(int megabytes) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("ked-bench-novel-" + std::to_string(::getpid()) + "-" + std::to_string(megabytes)))
                               .string();
  const std::string paragraph =
      "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
      "ニャーニャー泣いていた事だけは記憶している。\r\n";
  std::ofstream out(path, std::ios::binary);
  for (size_t written = 0; written < size_t(megabytes) << 20; written += paragraph.size()) out << paragraph;
  return path;
}

void BM_ImportNovel(benchmark::State& state) {
  BenchHost host;
  Document& doc = host.documents().NewDocument();
  const std::string path = NovelFile(int(state.range(0)));
  std::string message;
  for (auto _ : state) {
    if (!TextInsertion::ImportFile(doc, path, &message)) state.SkipWithError(message.c_str());
    state.PauseTiming();
    doc.Undo();
    state.ResumeTiming();
  }
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
  std::filesystem::remove(path);
}
BENCHMARK(BM_ImportNovel)->Arg(1)->Arg(8)->ArgName("MB")->Unit(benchmark::kMillisecond);

void BM_PasteIntoNovel(benchmark::State& state) {
  BenchHost host;
  Document& doc = host.documents().NewDocument();
  const std::string path = NovelFile(int(state.range(0)));
  std::string message;
  if (!TextInsertion::ImportFile(doc, path, &message)) state.SkipWithError(message.c_str());
  for (auto _ : state) {
    doc.Select(doc.StoryCount() - 1, 1000, 1010);
    if (!TextInsertion::Paste(doc, "挿入された文", &message)) state.SkipWithError(message.c_str());
    state.PauseTiming();
    doc.Undo();
    state.ResumeTiming();
  }
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
  std::filesystem::remove(path);
}
BENCHMARK(BM_PasteIntoNovel)->Arg(1)->Arg(8)->ArgName("MB")->Unit(benchmark::kMillisecond);

}  // namespace
