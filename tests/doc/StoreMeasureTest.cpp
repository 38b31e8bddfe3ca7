// A document's measure goes with it: saved and read back, 20 for a file written before files held
// one, refused when out of range; and changing it marks the document modified until it is saved or
// set back, without being an undo step.
#include "HostFixture.h"
#include "StoreTestFiles.h"
#include "doc/DocumentStore.h"
#include "doc/Documents.h"
#include "doc/StoredDefaults.h"
#include "doc/Workspace.h"

using namespace storetest;

namespace {

// Checks a document's measure from the live document to the file and back. Each test starts from
// the sample that the Documents service opens, so TearDown closes that service's documents and
// defaults before the host's own teardown runs. The tests of odd files first save a valid file and
// then edit its meta table with SQL, which leaves the measure as the one thing that can make
// opening it differ.
class StoreMeasureTest : public HostFixture {
 protected:
  void TearDown() override {
    session().Service<Documents>().CloseAll();
    session().Service<Documents>().CloseDefaults();
    HostFixture::TearDown();
  }
  Document& Sample() { return session().Service<Documents>().OpenSample(); }
  std::unique_ptr<Document> Open(const std::string& path, StoreResult* result) {
    return DocumentStore::Open(session(), path, result);
  }
  ScratchFolder fFolder;
};

TEST_F(StoreMeasureTest, TheMeasureIsSavedWithTheDocumentAndIsNoUndoStep) {
  Document& doc = Sample();
  EXPECT_EQ(doc.GetMeasure(), 20);
  EXPECT_FALSE(doc.SetMeasure(0));
  EXPECT_FALSE(doc.SetMeasure(201));
  EXPECT_FALSE(doc.IsModified());
  ASSERT_TRUE(doc.SetMeasure(37));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.UndoDepth(), 0);
  // Going from 37 back to 20 clears the modified state, so it has to follow the value; a flag
  // raised by each change would stay on.
  ASSERT_TRUE(doc.SetMeasure(20));
  EXPECT_FALSE(doc.IsModified()) << "set back, it is as it was";

  // 200 is accepted where 201 was refused above, so the upper bound itself makes the trip through
  // the file.
  ASSERT_TRUE(doc.SetMeasure(200));
  const std::string path = fFolder / "measure.kdoc";
  ASSERT_TRUE(DocumentStore::Save(doc, path).fOK);
  EXPECT_FALSE(doc.IsModified());
  StoreResult result;
  auto back = Open(path, &result);
  ASSERT_TRUE(back) << result.Describe();
  EXPECT_EQ(back->GetMeasure(), 200);
  EXPECT_FALSE(back->IsModified());
  EXPECT_EQ(DocumentStore::ImageOf(*back).fMeasure, 200);
}

TEST_F(StoreMeasureTest, AFileWithoutAMeasureIsComposedAtTwenty) {
  Document& doc = Sample();
  // 9 differs from the default, so the 20 read back below cannot be this document's own measure.
  doc.SetMeasure(9);
  const std::string path = fFolder / "older.kdoc";
  ASSERT_TRUE(DocumentStore::Save(doc, path).fOK);
  ASSERT_EQ(Tamper(path, "DELETE FROM meta WHERE key = 'measure'"), "");
  StoreResult result;
  auto back = Open(path, &result);
  ASSERT_TRUE(back) << result.Describe();
  EXPECT_EQ(back->GetMeasure(), 20);
  EXPECT_FALSE(back->IsModified());
  // Describe leaves the measure out, so the two texts agree although one document is at 20 and the
  // other at 9.
  EXPECT_EQ(Describe(*back), Describe(doc)) << "everything else as it was";
}

TEST_F(StoreMeasureTest, AMeasureThatNoDocumentHasRefusesTheFile) {
  struct Case {
    const char* fValue;
    std::string fProblem;
  };
  // fValue goes into the SQL as it stands: '20' in quotes is a string and 2.5 a real number, so
  // both fail by type, while 0, 201 and -5 are integers and fail by range.
  const Case cases[] = {
      {"0", "the measure is out of range (0)"},   {"201", "the measure is out of range (201)"},
      {"-5", "the measure is out of range (-5)"}, {"'20'", "the measure is not an integer"},
      {"2.5", "the measure is not an integer"},
  };
  const std::string path = fFolder / "bad.kdoc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fValue);
    // Saving again replaces the file spoiled by the previous case, so each case tampers with a
    // valid one.
    ASSERT_TRUE(DocumentStore::Save(Sample(), path).fOK);
    ASSERT_EQ(Tamper(path, std::string("UPDATE meta SET value = ") + c.fValue + " WHERE key = 'measure'"), "");
    const std::string before = ReadBytes(path);
    StoreResult result;
    EXPECT_FALSE(Open(path, &result));
    EXPECT_NE(result.Describe().find(c.fProblem), std::string::npos) << result.Describe();
    EXPECT_EQ(ReadBytes(path), before) << "a refused file is left as it was";
  }
  // The defaults have no text to compose.
  const std::string defaults = fFolder / "defaults.kdoc";
  ASSERT_TRUE(DocumentStore::SaveDefaults(session().Service<Documents>().Defaults(), {}, defaults).fOK);
  // 20 would be in range for a document, so the refusal below is for the row being there at all.
  ASSERT_EQ(Tamper(defaults, "INSERT INTO meta(key, value) VALUES('measure', 20)"), "");
  StoreResult result;
  EXPECT_FALSE(DocumentStore::OpenDefaults(session(), defaults, nullptr, &result));
  EXPECT_NE(result.Describe().find("the defaults hold a measure"), std::string::npos) << result.Describe();
}

TEST_F(StoreMeasureTest, TheMeasureAsTheProgramOpensADocument) {
  // The sample, made and never stored, is made at it.
  Document& sample = Sample();
  sample.OpenAtMeasure(12);
  EXPECT_EQ(sample.GetMeasure(), 12);
  EXPECT_FALSE(sample.IsModified());
  // A file's own measure is a change, as the window's control would make it.
  const std::string path = fFolder / "own.kdoc";
  // The file must hold something other than the 12 asked for below, or OpenAtMeasure would have
  // nothing to change.
  sample.SetMeasure(30);
  ASSERT_TRUE(DocumentStore::Save(sample, path).fOK);
  StoreResult result;
  auto opened = Open(path, &result);
  ASSERT_TRUE(opened) << result.Describe();
  opened->OpenAtMeasure(12);
  EXPECT_EQ(opened->GetMeasure(), 12);
  EXPECT_TRUE(opened->IsModified());
  opened->OpenAtMeasure(999);
  EXPECT_EQ(opened->GetMeasure(), 12) << "out of range: kept";
}

}  // namespace
