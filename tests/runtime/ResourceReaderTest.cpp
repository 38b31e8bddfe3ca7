// Reading the resource data embedded in a module: damaged modules and blobs give clear errors and
// never crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "KedHostIDs.h"
#include "KinsokuDlgID.h"
#include "ModuleResources.h"
#include "runtime/ElfSection.h"
#include "runtime/HexID.h"
#include "runtime/ResourceData.h"
#include "runtime/ResourceFormat.h"
#include "text/CharacterCodes.h"

namespace {

namespace fs = std::filesystem;

// ---- Damaged modules ----

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string b = s.str();
  return {b.begin(), b.end()};
}

// Truncation matters because the damage cases write to one path in turn: the six bytes of the text
// file must not be followed by the rest of a longer file.
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Stores v with its lowest byte first whatever the host's byte order, as in 4096 (0x1000) becoming
// 00 10 00 00. It overwrites in place and never grows the vector, so at + 4 must not pass its end.
void Put32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}
void Put64(std::vector<uint8_t>* b, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}

// Finds what the damage cases need in the module's bytes: the blob and the section's header.
struct ModuleImage {
  std::vector<uint8_t> fBytes;
  size_t fBlob = 0;                  // offset of the blob (its magic)
  size_t fSectionHeader = 0;         // offset of the .kedrsrc section header
  std::vector<size_t> fNameOffsets;  // every ".kedrsrc\0" in the file

  // Locates the blob by matching each occurrence of the magic against the file offsets in the
  // section headers. The damage cases use the offsets found here on copies of the same bytes, so
  // they hold only while a change moves nothing before them.
  explicit ModuleImage(const std::vector<uint8_t>& bytes) : fBytes(bytes) {
    std::string all(bytes.begin(), bytes.end());
    // The explicit length of 9 keeps the closing zero in the search string, so a longer name that
    // merely begins with .kedrsrc does not match.
    const std::string name(".kedrsrc\0", 9);
    for (size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) fNameOffsets.push_back(at);
    // The magic may recur in debug information (the array's value); the blob is the copy that a
    // section starts with.
    const std::string magic(kedrsrc::kMagic, 8);
    // In a 64-bit ELF header these three fields hold the offset of the section header table, the
    // size of one entry and the number of entries.
    uint64_t shoff = kedrsrc::GetU64(&bytes[0x28]);
    uint16_t shentsize = kedrsrc::GetU16(&bytes[0x3A]);
    uint16_t shnum = kedrsrc::GetU16(&bytes[0x3C]);
    for (size_t at = all.find(magic); at != std::string::npos && !fSectionHeader; at = all.find(magic, at + 1)) {
      for (uint16_t i = 0; i < shnum; ++i) {
        size_t h = size_t(shoff + uint64_t(i) * shentsize);
        // Byte 24 of a 64-bit section header holds the section's offset in the file. The section's
        // size follows at byte 32, which two of the damage cases overwrite.
        if (kedrsrc::GetU64(&bytes[h + 24]) == at) {
          fSectionHeader = h;
          fBlob = at;
        }
      }
    }
    EXPECT_NE(fSectionHeader, 0u) << "no section starts with the blob";
  }
  size_t Payload() const { return fBlob + kedrsrc::kHeaderSize; }
  // Read from the undamaged bytes, so it stays right even when a case has overwritten the length
  // in its own copy.
  uint32_t PayloadLength() const { return kedrsrc::GetU32(&fBytes[fBlob + 12]); }
  // Recomputes the checksum after a deliberate change, so that the reader gets past it to the
  // changed record. The sum covers the payload alone and is stored in the blob's header at byte
  // 16. The length comes from the original image, so this suits only changes that keep the
  // payload's size.
  void Reseal(std::vector<uint8_t>* b) const {
    Put32(b, fBlob + 16, kedrsrc::Crc32(&(*b)[Payload()], PayloadLength()));
  }
};

class DamagedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process ID and the test's name keep simultaneous runs out of each other's folders;
    // anything left under the same name is removed first.
    fDir = fs::temp_directory_path() / ("ked-rsrc-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(fDir);
    fs::create_directories(fDir);
  }
  void TearDown() override { fs::remove_all(fDir); }

  // Reads path; the read must fail with a message holding `message`, and leave the output as it was.
  void ExpectFailure(const fs::path& path, const std::string& message) {
    ResourceData out;
    // A marker: if a failing read had already filled in the output, this value would be lost by
    // the check at the end.
    out.fPluginID = 0x1234;
    std::string error;
    EXPECT_FALSE(ReadModuleResources(path.string(), &out, &error));
    EXPECT_NE(error.find(message), std::string::npos) << "expected \"" << message << "\" in: " << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << "names the file: " << error;
    EXPECT_EQ(out.fPluginID, 0x1234u);
  }

  fs::path fDir;
};

TEST_F(DamagedModule, GivesAClearErrorForEachKindOfDamage) {
  const ModuleImage image(ReadBytes(ModulePath()));
  ASSERT_FALSE(image.fBytes.empty());
  struct Damage {
    const char* fWhat;
    std::function<void(std::vector<uint8_t>*)> fApply;
    const char* fMessage;
  };
  // Each case changes a fresh copy of the sound module and names part of the expected message.
  // Bytes 4 and 5 of an ELF file give its class and byte order, hence 1 for 32-bit and 2 for
  // big-endian. The section past the end gets the whole file's length as its size, which overruns
  // because it does not start at offset 0. Changes to the blob's header need no new checksum,
  // since that covers only the payload.
  const Damage cases[] = {
      {"a text file", [](auto* b) { *b = {'h', 'e', 'l', 'l', 'o', '\n'}; }, "not an ELF file"},
      {"an empty file", [](auto* b) { b->clear(); }, "not an ELF file"},
      {"a broken ELF magic", [](auto* b) { (*b)[1] = 'X'; }, "not an ELF file"},
      {"a 32-bit ELF file", [](auto* b) { (*b)[4] = 1; }, "not a 64-bit ELF file"},
      {"a big-endian ELF file", [](auto* b) { (*b)[5] = 2; }, "not a little-endian ELF file"},
      {"cut after its first 4096 bytes", [](auto* b) { b->resize(4096); }, "truncated"},
      {"section headers beyond the end", [](auto* b) { Put64(b, 0x28, uint64_t(b->size()) + 64); }, "truncated"},
      {"a section past the end", [&](auto* b) { Put64(b, image.fSectionHeader + 32, uint64_t(b->size())); },
       "truncated: section .kedrsrc"},
      {"no resource section",
       [&](auto* b) {
         // Every copy of the name is changed, as the search does not tell which one the section
         // header refers to. Replacing one letter (".kedXsrc") keeps the length, so no offset in
         // the file shifts.
         for (size_t at : image.fNameOffsets) (*b)[at + 4] = 'X';
       },
       "no .kedrsrc section"},
      {"a section shorter than its header", [&](auto* b) { Put64(b, image.fSectionHeader + 32, 7); },
       "resource data truncated: 7 bytes"},
      {"a blob longer than its section", [&](auto* b) { Put32(b, image.fBlob + 12, image.PayloadLength() + 4096); },
       "resource data truncated"},
      {"a damaged payload", [&](auto* b) { (*b)[image.Payload() + 40] ^= 0x5A; }, "bad checksum"},
      {"a damaged blob magic", [&](auto* b) { (*b)[image.fBlob] = 'X'; }, "bad magic"},
      {"a later format version", [&](auto* b) { Put32(b, image.fBlob + 8, 2); }, "version 2"},
      {"an unknown record kind",
       [&](auto* b) {
         (*b)[image.Payload()] = 99;
         (*b)[image.Payload() + 1] = 0;
         // Without this the read would stop at "bad checksum", as in the damaged payload case, and
         // never look at the record kind.
         image.Reseal(b);
       },
       "unknown record kind 99 at offset 0"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.fWhat);
    std::vector<uint8_t> bytes = image.fBytes;
    // The damage goes into the copy only; later cases start again from the intact image and its
    // offsets.
    d.fApply(&bytes);
    fs::path copy = fDir / "KinsokuDlg.so";
    WriteBytes(copy, bytes);
    ExpectFailure(copy, d.fMessage);
  }
  ExpectFailure(fDir / "absent.so", "cannot open");
  // The folder itself serves as a path that exists but is no file.
  ExpectFailure(fDir, "not a regular file");
}

// ---- Damaged blobs ----

using kedrsrc::FieldWriter;

// The smallest plug-in record that decodes: an ID and a name. The cases about other records
// include it so that the fault they plant is the one reported.
FieldWriter PluginRecord() {
  FieldWriter p;
  p.U32(kedrsrc::kPluginID, 0xC201);
  p.String(kedrsrc::kPluginName, "P");
  return p;
}

// A widget with just the class and frame that decoding insists on. Cases add one faulty field to
// it, or build a widget by hand when one of these two must be missing or wrong.
FieldWriter FramedWidget(ClassID cls = kButtonWidgetBoss) {
  FieldWriter w;
  w.U32(kedrsrc::kWidgetClass, cls);
  w.Doubles(kedrsrc::kWidgetFrame, {0, 0, 10, 10});
  return w;
}

// Wraps a root widget in an otherwise sound view with ID 1020 and seals it with a valid checksum,
// so that decoding gets as far as the widget. Errors inside it are therefore reported under "view
// 1020".
std::vector<uint8_t> BlobWithView(const FieldWriter& root) {
  FieldWriter view;
  view.U32(kedrsrc::kViewID, 1020);
  view.U32(kedrsrc::kViewType, kViewRsrcType);
  view.Nested(kedrsrc::kViewRoot, root);
  FieldWriter records;
  records.Nested(kedrsrc::kPluginRecord, PluginRecord());
  records.Nested(kedrsrc::kViewRecord, view);
  return kedrsrc::Seal(records.Data());
}

TEST(DamagedBlob, NamesTheRecordAndFieldAtFault) {
  struct Case {
    const char* fWhat;
    std::function<std::vector<uint8_t>()> fBlob;
    const char* fMessage;
  };
  // An empty message means that the blob must decode. The first case does, which shows that the
  // shared helpers are sound and that later failures come from the planted fault.
  const Case cases[] = {
      {"a sound blob decodes", [] { return BlobWithView(FramedWidget()); }, ""},
      {"a view without a root",
       [] {
         FieldWriter view;
         view.U32(kedrsrc::kViewID, 1020);
         view.U32(kedrsrc::kViewType, kViewRsrcType);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kViewRecord, view);
         return kedrsrc::Seal(records.Data());
       },
       "view 1020: view has no root widget"},
      {"a view without an ID",
       [] {
         // With no ID to name it by, the view is reported by its position, "view record 0".
         FieldWriter view;
         view.U32(kedrsrc::kViewType, kViewRsrcType);
         view.Nested(kedrsrc::kViewRoot, FramedWidget());
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kViewRecord, view);
         return kedrsrc::Seal(records.Data());
       },
       "view record 0: view has no ID"},
      {"a widget without a frame",
       [] {
         // The root is complete, so the fault lies in the child, and the message must give the
         // path down to it with the child's index and name.
         FieldWriter root = FramedWidget(kDialogBoss);
         FieldWriter child;
         child.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         child.String(kedrsrc::kWidgetName, "OKButton");
         root.Nested(kedrsrc::kWidgetChild, child);
         return BlobWithView(root);
       },
       "view 1020: root > child 0 (\"OKButton\"): widget has no frame"},
      {"a widget without a class",
       [] {
         FieldWriter w;
         // The ID is present so that the message can identify the widget although it has no class.
         w.U32(kedrsrc::kWidgetID, 0xC204);
         w.Doubles(kedrsrc::kWidgetFrame, {0, 0, 1, 1});
         return BlobWithView(w);
       },
       "root (widget 0xC204): widget has no class"},
      {"an ID of three bytes",
       [] {
         FieldWriter w = FramedWidget();
         // Written as raw bytes because U32 would always store four.
         w.Bytes(kedrsrc::kWidgetID, "abc", 3);
         return BlobWithView(w);
       },
       "the widget ID has 3 bytes, expected 4"},
      {"a field given twice",
       [] {
         FieldWriter w = FramedWidget();
         // The value is the same as the one already written, so it is the repetition that is
         // refused and not a conflict.
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         return BlobWithView(w);
       },
       "the class is given twice"},
      {"an unknown widget field",
       [] {
         FieldWriter w = FramedWidget();
         w.U32(77, 1);
         return BlobWithView(w);
       },
       "unknown field 77"},
      {"a frame that is no number",
       [] {
         FieldWriter w;
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         // Every ordering comparison with NaN is false, so a check for negative size alone could
         // let it through; it has a message of its own.
         w.Doubles(kedrsrc::kWidgetFrame, {0, 0, std::nan(""), 1});
         return BlobWithView(w);
       },
       "not a finite number"},
      {"a frame turned inside out",
       [] {
         FieldWriter w;
         w.U32(kedrsrc::kWidgetClass, kButtonWidgetBoss);
         // The third number, 0, is below the first, 10; the sound frame has 10 and 0 in those
         // places.
         w.Doubles(kedrsrc::kWidgetFrame, {10, 0, 0, 1});
         return BlobWithView(w);
       },
       "negative width or height"},
      {"a label that is not UTF-8",
       [] {
         FieldWriter w = FramedWidget();
         // 0xC3 opens a two-byte UTF-8 sequence, but "(" is 0x28 and a continuation byte must lie
         // between 0x80 and 0xBF.
         w.String(kedrsrc::kWidgetLabel, "\xC3(");
         return BlobWithView(w);
       },
       "the label is not valid UTF-8"},
      {"a visible flag of 2",
       [] {
         FieldWriter w = FramedWidget();
         // The flag is a single byte, so a value other than 0 or 1 can be stored and has to be
         // refused.
         uint8_t two = 2;
         w.Bytes(kedrsrc::kWidgetVisible, &two, 1);
         return BlobWithView(w);
       },
       "the visible flag is not a boolean"},
      {"a property without a value",
       [] {
         FieldWriter w = FramedWidget();
         FieldWriter prop;
         prop.String(kedrsrc::kPairKey, "max");
         w.Nested(kedrsrc::kWidgetProperty, prop);
         return BlobWithView(w);
       },
       "a property \"max\" has no value"},
      {"widgets nested without end",
       [] {
         FieldWriter w = FramedWidget();
         // Builds from the inside out: each round makes the widget so far the child of a new one.
         // After 200 rounds there are 201 levels, well past the limit of 32.
         for (int i = 0; i < 200; ++i) {
           FieldWriter outer = FramedWidget();
           outer.Nested(kedrsrc::kWidgetChild, w);
           w = outer;
         }
         return BlobWithView(w);
       },
       "widgets nested deeper than 32 levels"},
      {"a field longer than its record",
       [] {
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         std::vector<uint8_t> payload = records.Data();
         // A field starts with a two-byte kind, so its length is at byte 2. Claiming the size of
         // the whole payload cannot fit, because the record's own header already takes up part of
         // it.
         Put32(&payload, 2, uint32_t(payload.size()));  // the record claims more than the payload holds
         return kedrsrc::Seal(payload);
       },
       "only"},
      {"a half field header",
       [] {
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         std::vector<uint8_t> payload = records.Data();
         // Three bytes after a complete record are too few for a header, which needs two for the
         // kind and four for the length.
         payload.push_back(1);
         payload.push_back(0);
         payload.push_back(0);
         return kedrsrc::Seal(payload);
       },
       "truncated field header"},
      {"no plug-in record", [] { return kedrsrc::Seal({}); }, "no plug-in record"},
      {"a plug-in without a name",
       [] {
         // Built by hand because PluginRecord always adds the name that must be missing here.
         FieldWriter p;
         p.U32(kedrsrc::kPluginID, 1);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, p);
         return kedrsrc::Seal(records.Data());
       },
       "plug-in record: no name"},
      {"a menu entry without an action",
       [] {
         FieldWriter m;
         m.U32(kedrsrc::kMenuComponent, 1);
         m.String(kedrsrc::kMenuLabel, "L");
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kMenuRecord, m);
         return kedrsrc::Seal(records.Data());
       },
       "menu record 0: menu entry has no action"},
      {"a class interface entry without an implementation",
       [] {
         FieldWriter e;
         // The message prints this interface ID as 0x105, after the class ID that leads to the
         // entry.
         e.U32(kedrsrc::kInterfaceIID, IID_IOBSERVER);
         FieldWriter c;
         c.U32(kedrsrc::kClassID, 0xC201);
         c.Nested(kedrsrc::kClassInterface, e);
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kClassRecord, c);
         return kedrsrc::Seal(records.Data());
       },
       "class 0xC201: interface entry 0x105 has no implementation ID"},
      {"a string table without a locale",
       [] {
         // Left without fields on purpose: an empty record is still decoded and must be refused
         // for what it lacks.
         FieldWriter s;
         FieldWriter records;
         records.Nested(kedrsrc::kPluginRecord, PluginRecord());
         records.Nested(kedrsrc::kStringsRecord, s);
         return kedrsrc::Seal(records.Data());
       },
       "string table has no locale"},
      {"a header only", [] { return std::vector<uint8_t>(kedrsrc::kMagic, kedrsrc::kMagic + 8); },
       "resource data truncated: 8 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fWhat);
    std::vector<uint8_t> blob = c.fBlob();
    ResourceData out;
    std::string error;
    bool ok = DecodeResourceData(blob.data(), blob.size(), &out, &error);
    if (std::string(c.fMessage).empty()) {
      EXPECT_TRUE(ok) << error;
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.fMessage), std::string::npos) << "expected \"" << c.fMessage << "\" in: " << error;
    }
  }
}

// Whatever the bytes, decoding answers (true or false with a message) and never reads outside them.
// The sanitizer build runs this too.
TEST(DamagedBlob, SurvivesEveryCutAndRandomDamage) {
  // Starts from the resource data of a real module, so the damage falls on records as a plug-in
  // carries them and not on the small blobs built above.
  std::vector<uint8_t> section;
  std::string error;
  ASSERT_TRUE(ReadElfSection(ModulePath(), kedrsrc::kSectionName, &section, &error)) << error;
  const uint32_t length = kedrsrc::GetU32(&section[12]);
  // The payload without its header; Seal puts a new header with a matching length and checksum
  // before each altered copy.
  const std::vector<uint8_t> payload(section.begin() + kedrsrc::kHeaderSize,
                                     section.begin() + kedrsrc::kHeaderSize + length);
  // Checks what must hold for any input: a refusal comes with a reason. Whether the blob was
  // accepted is left to the caller.
  auto decode = [](const std::vector<uint8_t>& blob) {
    ResourceData out;
    std::string why;
    bool ok = DecodeResourceData(blob.data(), blob.size(), &out, &why);
    EXPECT_TRUE(ok || !why.empty());
    return ok;
  };
  // Every cut of the payload, resealed so that the records themselves are cut.
  int refused = 0;
  // Runs from the empty payload to one byte short of the whole. A cut that falls between two
  // records can leave a sound, shorter blob, so not every cut has to be refused; the empty payload
  // is, for want of a plug-in record.
  for (size_t cut = 0; cut < payload.size(); ++cut) {
    std::vector<uint8_t> shorter(payload.begin(), payload.begin() + cut);
    if (!decode(kedrsrc::Seal(shorter))) ++refused;
  }
  EXPECT_GT(refused, 0);
  // Random damage to the payload, resealed so that the damage reaches the decoder.
  std::mt19937 random(20261223);
  // The generator has a fixed seed, so each run makes the same damage for the same payload and a
  // failure can be repeated.
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> damaged = payload;
    int hits = 1 + int(random() % 4);
    for (int h = 0; h < hits; ++h) damaged[random() % damaged.size()] = uint8_t(random());
    // The answer is not checked: a hit may write the value that was already there, or change a
    // byte into another valid one.
    decode(kedrsrc::Seal(damaged));
  }
  // Raw damage without resealing is always caught by the checksum.
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> damaged = section;
    // Stays within the payload, since a change in the header could be refused with another message
    // than the checksum's.
    size_t at = kedrsrc::kHeaderSize + random() % length;
    // The mask lies between 1 and 255 and is never 0, so the byte surely changes, as in 0x41 ^
    // 0x01 = 0x40. A change confined to one byte always alters a CRC-32.
    damaged[at] ^= uint8_t(1 + random() % 255);
    ResourceData out;
    std::string why;
    EXPECT_FALSE(DecodeResourceData(damaged.data(), damaged.size(), &out, &why));
    EXPECT_NE(why.find("bad checksum"), std::string::npos) << why;
  }
}

}  // namespace
