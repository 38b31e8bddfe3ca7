// Saving and opening a document through the host's document store (a SQLite file written in one
// transaction and renamed into place; read back with every check): a document with 200 user sets
// (each with Japanese hard's four classes and a few ideographs of its own) beside the five built-in
// ones, and ten stories of 2,000 characters with 1,000 runs in all, each naming one of the sets.
//
// A good result: saving and opening each well under 500 ms (a typesetter waits for neither); this
// host should take tens of milliseconds. Saving includes the flush to disk, so it depends on the
// file system of the temporary folder.
//
// OpenTenThousandSetsAgainstThousand opens a file with 10,000 user sets and one with 1,000 (each
// set with a few characters; one empty story), both in each iteration; its counter ratio is the
// ratio of their medians. 10 is linear growth, and it should stay at 11 or below.
#include <filesystem>

#include "BenchHost.h"
#include "BenchRatio.h"
#include "doc/DocumentStore.h"
#include "doc/StoreFile.h"
#include "text/BuiltInKinsokuData.h"

namespace {

constexpr int kUserSets = 200;
constexpr int kStories = 10;
constexpr int kRunsPerStory = 100;
constexpr int kRunLength = 20;

std::string TempPath(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("ked-bench-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// The document described above, the front document of host.
Document& MakeBigDocument(BenchHost& host) {
  Document& doc = host.documents().NewDocument();
  const BuiltInKinsokuSet* hard = FindBuiltInKinsokuSet("kHardKinsokuName");
  std::vector<UID> sets;
  for (int i = 0; i < kUserSets; ++i) {
    std::array<std::u32string, 4> classes = hard->fClasses;
    classes[3] += Ideographs(5, char32_t(0x4E00 + 5 * i));
    char name[32];
    std::snprintf(name, sizeof name, "House style %03d", i + 1);
    sets.push_back(host.AddUserSet(name, classes));
  }
  const std::u32string text = [] {
    const std::u32string sentence = U"日本語の組版では、行頭に句読点が来ないように調整する。「禁則処理」と呼ばれる。";
    std::u32string t;
    while (t.size() < size_t(kRunsPerStory * kRunLength)) t += sentence;
    t.resize(size_t(kRunsPerStory * kRunLength));
    return t;
  }();
  for (int s = 0; s < kStories; ++s) {
    StoryText* story = s == 0 ? doc.Story(0) : doc.GetDatabase().Get<StoryText>(doc.AddStory(WideString()));
    story->SetText(WideString(text), kInvalidUID);
    for (int r = 0; r < kRunsPerStory; ++r)
      story->SetSet(r * kRunLength, (r + 1) * kRunLength, sets[size_t(s * kRunsPerStory + r) % sets.size()]);
  }
  doc.Select(0, 0, 10);
  doc.GetDatabase().ClearHistory();
  return doc;
}

// Why a document is not the one described above; empty when it is.
std::string CheckBigDocument(Document& doc) {
  const int32 tables = doc.GetTableList()->GetTableCount();
  if (tables != kUserSets + 5) return "the document has " + std::to_string(tables) + " sets";
  size_t runs = 0;
  for (int32 s = 0; s < doc.StoryCount(); ++s) runs += doc.Story(s)->Runs().size();
  if (runs != size_t(kStories * kRunsPerStory)) return "the document has " + std::to_string(runs) + " runs";
  return {};
}

void BM_SaveDocumentWith200SetsAnd1000Runs(benchmark::State& state) {
  BenchHost host;
  Document& doc = MakeBigDocument(host);
  if (std::string problem = host.Problem() + CheckBigDocument(doc); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  const std::string path = TempPath("save.kdoc");
  for (auto _ : state) {
    doc.SetModified(true);
    StoreResult result = DocumentStore::Save(doc, path);
    if (!result) {
      state.SkipWithError(result.Describe().c_str());
      return;
    }
  }
  state.counters["file_bytes"] = double(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_OpenDocumentWith200SetsAnd1000Runs(benchmark::State& state) {
  BenchHost host;
  const std::string path = TempPath("open.kdoc");
  {
    Document& doc = MakeBigDocument(host);
    StoreResult saved = DocumentStore::Save(doc, path);
    host.documents().Close(doc);
    if (!saved) {
      state.SkipWithError(saved.Describe().c_str());
      return;
    }
  }
  for (auto _ : state) {
    StoreResult result;
    std::unique_ptr<Document> opened = DocumentStore::Open(host.session(), path, &result);
    state.PauseTiming();
    if (!opened) {
      state.SkipWithError(result.Describe().c_str());
      return;
    }
    if (std::string problem = CheckBigDocument(*opened); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
    opened.reset();  // closing is not what is measured
    state.ResumeTiming();
  }
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
  std::filesystem::remove(path);
}

// A document file at path with count user sets beside the built-in ones; its problem, or empty.
std::string WriteFileWithSets(BenchHost& host, int count, const std::string& path) {
  Document& doc = host.documents().NewDocument();
  StoreImage image = DocumentStore::ImageOf(doc);
  host.documents().Close(doc);
  UID uid = 1000000;  // above every record of the new document
  for (int i = 0; i < count; ++i) {
    StoredKinsokuTable t;
    t.fUID = uid++;
    char name[32];
    std::snprintf(name, sizeof name, "House style %05d", i + 1);
    t.fName = name;
    t.fLists = {U"、。", U"", U"", U""};
    image.fTables.push_back(std::move(t));
  }
  StoreResult written = StoreFile::Write(path, image);
  return written ? std::string() : written.Describe();
}

void BM_OpenTenThousandSetsAgainstThousand(benchmark::State& state) {
  BenchHost host;
  const std::string thousandPath = TempPath("thousand.kdoc"), tenThousandPath = TempPath("ten-thousand.kdoc");
  if (std::string problem =
          WriteFileWithSets(host, 1000, thousandPath) + WriteFileWithSets(host, 10000, tenThousandPath);
      !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  auto secondsToOpen = [&](const std::string& path, int sets) {
    StoreResult result;
    std::unique_ptr<Document> opened;
    const double seconds = SecondsOf([&] { opened = DocumentStore::Open(host.session(), path, &result); });
    if (!opened) {
      state.SkipWithError(result.Describe().c_str());
      return -1.0;
    }
    if (opened->GetTableList()->GetTableCount() != sets + 5) {
      state.SkipWithError("a document did not open with its sets");
      return -1.0;
    }
    return seconds;  // closing is not what is measured
  };
  MeasureRatio(
      state, "ratio", [&] { return secondsToOpen(tenThousandPath, 10000); },
      [&] { return secondsToOpen(thousandPath, 1000); });
  if (std::string problem = host.Problem(); !problem.empty()) state.SkipWithError(problem.c_str());
  std::filesystem::remove(thousandPath);
  std::filesystem::remove(tenThousandPath);
}

}  // namespace

BENCHMARK(BM_SaveDocumentWith200SetsAnd1000Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocumentWith200SetsAnd1000Runs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTenThousandSetsAgainstThousand)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
