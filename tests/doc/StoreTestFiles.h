// Helpers of the store's tests: a scratch folder, folders at long paths, a dead process, work done
// in a child process, files as bytes, what a folder holds, tampering with a stored file, and a
// description of a document or workspace built from the live model.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "FileBytes.h"
#include "IKinsokuTable.h"
#include "ScratchFolder.h"
#include "doc/Database.h"
#include "doc/Document.h"
#include "text/KinsokuTableList.h"
#include "text/KinsokuTableRecords.h"
#include "text/SelectionManager.h"
#include "text/StoryText.h"

namespace storetest {

using ::ScratchFolder;

// Makes folders under root until the path is length bytes long, of names of at most 200 bytes.
inline std::string DeepFolder(const std::string& root, size_t length) {
  std::string path = root;
  for (char letter = 'a'; path.size() + 1 < length; letter = letter == 'z' ? 'a' : char(letter + 1)) {
    size_t room = length - path.size() - 1;
    size_t n = std::min<size_t>(200, room);
    if (room - n == 1) --n;  // a last name needs a slash and a byte
    path += "/" + std::string(n, letter);
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0) << path.size() << " bytes";
  }
  EXPECT_EQ(path.size(), length);
  return path;
}

// The ID of a process that is gone, as a killed saver's is.
inline pid_t DeadProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// What work answers when it runs in a child process of its own, for a change that holds for the
// whole process (a limit, a mount); "" when the child reported nothing. *status, when asked for, is
// the child's wait status (-1 when no child was started).
inline std::string AnswerOfChild(const std::function<std::string()>& work, int* status = nullptr) {
  int ignored = 0;
  if (!status) status = &ignored;
  *status = -1;
  int report[2];
  if (::pipe(report) != 0) return "";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    const std::string answer = work();
    (void)!::write(report[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(report[1]);
  std::string answer;
  char buf[4096];
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) answer.append(buf, size_t(n));
  ::close(report[0]);
  ::waitpid(child, status, 0);
  return answer;
}

using ::ReadBytes;
using ::WriteBytes;

// Every entry of a folder with its bytes and modification time, to prove that nothing changed.
inline std::map<std::string, std::string> FolderState(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    std::string what = std::to_string(st.st_mode) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
                       std::to_string(st.st_mtim.tv_nsec) + ":";
    if (S_ISREG(st.st_mode)) what += ReadBytes(e.path().string());
    out[e.path().filename().string()] = what;
  }
  return out;
}

inline std::vector<std::string> FolderNames(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& [name, state] : FolderState(dir)) out.push_back(name);
  return out;
}

// Runs SQL on a stored file behind the store's back (a damaged or hostile file); answers the
// SQLite error message, empty on success.
inline std::string Tamper(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot open";
  } else {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) error = message ? message : "failed";
    sqlite3_free(message);
  }
  sqlite3_close(db);
  return error;
}

inline std::string Utf8(const std::u32string& s) {
  return EncodeUTF8(s);
}

inline std::string SetName(Database& db, UID uid) {
  if (uid == kInvalidUID) return "(none)";
  auto* name = db.Get<ISetNameData>(uid);
  return name ? name->GetName().GetUTF8() : "(missing " + std::to_string(uid) + ")";
}

// The sets of a document or workspace as the list shows them: name, editable flag, four classes,
// and the default; the stories with their runs by set name, and the selection.
inline std::string Describe(const DocumentBase& file) {
  std::ostringstream out;
  Database& db = file.GetDatabase();
  KinsokuTableList* list = file.GetTableList();
  if (!list) return "no list";
  for (int32 i = 0; i < list->GetTableCount(); ++i) {
    UID uid = list->GetNthTableUID(i);
    auto* table = db.Get<IKinsokuTable>(uid);
    out << "set \"" << SetName(db, uid) << "\"" << (table && table->IsEditable() ? " editable" : " built-in");
    for (int32 c = 0; table && c < IKinsokuTable::kListCount; ++c) {
      std::u32string chars;
      for (int32 k = 0; k < table->GetCharCount(c); ++k) chars.push_back(table->GetNthChar(c, k));
      out << " [" << Utf8(chars) << "]";
    }
    out << "\n";
  }
  out << "default \"" << SetName(db, list->GetDefaultTableUID()) << "\"\n";
  if (auto* doc = dynamic_cast<const Document*>(&file)) {
    for (int32 i = 0; i < doc->StoryCount(); ++i) {
      StoryText* story = doc->Story(i);
      out << "story " << i << " \"" << story->GetText().GetUTF8() << "\"";
      for (const StoryRun& r : story->Runs()) out << " " << r.fStart << ".." << r.fEnd << ":" << SetName(db, r.fSet);
      out << "\n";
    }
    const SelectionManager& sel = doc->Selection();
    int32 index = -1;
    for (int32 i = 0; i < doc->StoryCount(); ++i)
      if (doc->StoryUID(i) == sel.GetStoryUID() && sel.GetStory()) index = i;
    int32 start = 0, end = 0;
    sel.GetRange(&start, &end);
    if (index < 0)
      out << "selection none\n";
    else
      out << "selection story " << index << " " << start << ".." << end << "\n";
  }
  return out.str();
}

inline UID AddUserSet(DocumentBase& file, const std::u32string& name, const KinsokuLists& lists) {
  UID uid = NewKinsokuTableRecord(file.GetDatabase(), name, lists, false);
  file.GetTableList()->AddUserTable(uid);
  return uid;
}

inline UID BuiltIn(const DocumentBase& file, const char* key) {
  return file.GetTableList()->GetTableUIDByName(KedString(key));
}

// A document that uses everything a file can hold: user sets (one empty, one with a character
// above U+FFFF, one with a Japanese name), a user set as the default, stories with several runs
// (user, built-in, none), an empty story, and a selection inside the first story.
inline void FillRichDocument(Document& doc) {
  doc.InitRoot();
  UID mine = AddUserSet(doc, U"Mine", {U"、。", U"「（", U"、。", U"—…"});
  UID second = AddUserSet(doc, U"Second", {U"abc", U"", U"", U""});
  AddUserSet(doc, U"Empty", {U"", U"", U"", U""});
  UID astral = AddUserSet(doc, U"新聞 \U0002000B", {U"\U0002000B゛", U"〝", U"", U"‥"});
  doc.GetTableList()->SetDefaultTableUID(mine);
  UID story0 = doc.AddStory(WideString(U"日本語の文章です。"));
  doc.GetDatabase().Get<StoryText>(story0)->SetSet(0, 4, mine);
  doc.AddStory(WideString(U"中文文本。"), BuiltIn(doc, "kSimpChineseKinsokuName"));
  doc.AddStory(WideString());
  UID story3 = doc.AddStory(WideString(U"𠀋 한국어 문장입니다. And some Latin text."));
  StoryText* text = doc.GetDatabase().Get<StoryText>(story3);
  text->SetSet(0, 2, astral);
  text->SetSet(2, 10, BuiltIn(doc, "kKoreanKinsokuName"));
  text->SetSet(12, 20, second);
  doc.Select(0, 0, 3);
  doc.GetDatabase().ClearHistory();
  doc.SetModified(false);
}

}  // namespace storetest
