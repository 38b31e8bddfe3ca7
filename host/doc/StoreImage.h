// What a document file or the defaults file holds, as plain values: the form in which the store
// writes a file and checks what it reads, apart from the live records of a database.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "KedTypes.h"
#include "doc/Measure.h"

enum class StoreKind { kDocument, kDefaults };

struct StoredKinsokuTable {
  UID fUID = 0;
  std::string fName;  // UTF-8; a built-in set is stored under its name key
  bool fBuiltIn = false;
  std::array<std::u32string, 4> fLists;
  friend bool operator==(const StoredKinsokuTable&, const StoredKinsokuTable&) = default;
};

// Characters fStart to fEnd (exclusive) of a story take the kinsoku set fTable (0: no set).
struct StoredRun {
  int32 fStart = 0;
  int32 fEnd = 0;
  UID fTable = 0;
  friend bool operator==(const StoredRun&, const StoredRun&) = default;
};

struct StoredStory {
  UID fUID = 0;
  std::u32string fText;
  std::vector<StoredRun> fRuns;  // by fStart, not overlapping; gaps take no set
  friend bool operator==(const StoredStory&, const StoredStory&) = default;
};

// The document's text selection: characters fStart to fEnd of a story (equal: a caret);
// fStory 0: nothing selected.
struct StoredSelection {
  UID fStory = 0;
  int32 fStart = 0;
  int32 fEnd = 0;
  friend bool operator==(const StoredSelection&, const StoredSelection&) = default;
};

struct StoreImage {
  StoreKind fKind = StoreKind::kDocument;
  std::vector<StoredKinsokuTable> fTables;  // in the list's order
  UID fDefaultTable = 0;                    // 0: the host's default set
  std::vector<StoredStory> fStories;        // in the document's order; none in the defaults file
  StoredSelection fSelection;
  int32 fMeasure = Measure::kDefault;            // only in a document
  std::map<std::string, std::string> fSettings;  // only in the defaults file
  friend bool operator==(const StoreImage&, const StoreImage&) = default;
};
