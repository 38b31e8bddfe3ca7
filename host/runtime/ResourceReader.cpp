// Decodes the resource data that kedrc embeds in a module's .kedrsrc section (ResourceFormat.h).
// Nothing in the data is trusted: every value is bounded by the field that holds it, and each
// failure names the record and field at fault.
#include <cmath>
#include <functional>
#include <set>

#include "ElfSection.h"
#include "HexID.h"
#include "ResourceData.h"
#include "ResourceFormat.h"
#include "StrictUTF8.h"

namespace {

using namespace kedrsrc;

// A run of bytes of the payload; fOffset is where it starts, for messages.
struct Span {
  // Borrowed from the buffer given to DecodeResourceData, so a Span must not outlive that call's
  // input.
  const uint8_t* fData = nullptr;
  size_t fSize = 0;
  // Counted from the start of the payload, not of the section: the first record has offset 0
  // although it lies at byte 20, behind the header.
  size_t fOffset = 0;
};

// fValue excludes the 6 bytes of tag and length, so the field itself begins at fValue.fOffset -
// kFieldHeaderSize.
struct Field {
  uint16_t fTag = 0;
  Span fValue;
};

// Each record method splits its span with Fields, dispatches on the tags and then checks that the
// mandatory ones were seen. Class, View, Menu and Strings fill a local value and add it to the
// result only when it is complete. The first failure sets fError and is passed up as false, so a
// caller has to return at once to keep that message.
class Decoder {
 public:
  std::string fError;

  // Returns false in every case, so that a check can report and leave in one statement.
  bool Fail(const std::string& context, const std::string& why) {
    fError = context.empty() ? why : context + ": " + why;
    return false;
  }

  // Splits a span into its fields.
  bool Fields(const Span& span, const std::string& context, std::vector<Field>* out) {
    size_t pos = 0;
    // An empty span succeeds with no fields; it is the caller's check for mandatory fields that
    // then refuses it.
    while (pos < span.fSize) {
      size_t at = span.fOffset + pos;
      if (span.fSize - pos < kFieldHeaderSize)
        return Fail(context, "truncated field header at offset " + std::to_string(at));
      Field f;
      f.fTag = GetU16(span.fData + pos);
      uint32_t length = GetU32(span.fData + pos + 2);
      pos += kFieldHeaderSize;
      // Compared with what remains, not as pos + length against the size, so that a huge length
      // cannot overflow a sum. In a 10-byte span whose first field claims 5 bytes, 10 - 6 = 4
      // remain and the field is refused.
      if (length > span.fSize - pos)
        return Fail(context, "field " + std::to_string(f.fTag) + " at offset " + std::to_string(at) + " claims " +
                                 std::to_string(length) + " bytes, only " + std::to_string(span.fSize - pos) +
                                 " remain");
      // The offset builds on that of the enclosing span, so messages stay relative to the payload
      // at any depth of nesting.
      f.fValue = {span.fData + pos, length, span.fOffset + pos};
      pos += length;
      // Fields keep the order of the file and repeated tags are kept too; whether a repetition is
      // allowed is for the caller to decide.
      out->push_back(f);
    }
    return true;
  }

  bool U32(const Field& f, const char* what, const std::string& context, uint32_t* out) {
    // The size must match exactly: a longer value is refused as well, not cut to its first four
    // bytes.
    if (f.fValue.fSize != 4)
      return Fail(context, std::string(what) + " has " + std::to_string(f.fValue.fSize) + " bytes, expected 4");
    *out = GetU32(f.fValue.fData);
    return true;
  }

  bool Bool(const Field& f, const char* what, const std::string& context, bool* out) {
    // The size is tested first because an empty field has no byte to look at. Values from 2 to 255
    // are refused, not taken as true.
    if (f.fValue.fSize != 1 || f.fValue.fData[0] > 1) return Fail(context, std::string(what) + " is not a boolean");
    *out = f.fValue.fData[0] == 1;
    return true;
  }

  bool Text(const Field& f, const char* what, const std::string& context, std::string* out) {
    // The bytes are copied before they are checked, so *out holds the bad text after a failure.
    // That is of no consequence, as DecodeResourceData drops its partial result.
    out->assign(reinterpret_cast<const char*>(f.fValue.fData), f.fValue.fSize);
    if (!IsStrictUTF8(*out)) return Fail(context, std::string(what) + " is not valid UTF-8");
    return true;
  }

  bool Frame(const Field& f, const std::string& context, PMRect* out) {
    if (f.fValue.fSize != 32)
      return Fail(context, "frame has " + std::to_string(f.fValue.fSize) + " bytes, expected 32");
    double v[4];
    for (int i = 0; i < 4; ++i) {
      v[i] = GetF64(f.fValue.fData + 8 * i);
      // This must come before the comparison of the edges: a NaN compares false with everything
      // and would pass that test.
      if (!std::isfinite(v[i])) return Fail(context, "frame holds a value that is not a finite number");
    }
    // Equal edges are accepted: left 10 with right 10 is a frame of zero width, left 10 with right
    // 9 is refused.
    if (v[2] < v[0] || v[3] < v[1]) return Fail(context, "frame has a negative width or height");
    *out = PMRect{v[0], v[1], v[2], v[3]};
    return true;
  }

  // Fields that may appear once only; a second copy is an error.
  bool Once(std::set<uint16_t>* seen, const Field& f, const char* what, const std::string& context) {
    // insert answers false in .second when the tag is already in the set. The same set later tells
    // the callers which mandatory fields were present, so a mandatory field that skipped this call
    // would be reported as missing.
    if (!seen->insert(f.fTag).second) return Fail(context, std::string(what) + " is given twice");
    return true;
  }

  bool Pair(const Field& f, const char* what, const std::string& context, std::string* key, std::string* value) {
    std::vector<Field> fields;
    if (!Fields(f.fValue, context + ": " + what, &fields)) return false;
    bool hasKey = false, hasValue = false;
    for (const Field& g : fields) {
      // A second key or value finds its flag set, falls through to the last branch and is reported
      // as an unexpected field. Key and value may come in either order.
      if (g.fTag == kPairKey && !hasKey) {
        if (!Text(g, "key", context + ": " + what, key)) return false;
        hasKey = true;
      } else if (g.fTag == kPairValue && !hasValue) {
        if (!Text(g, "value", context + ": " + what, value)) return false;
        hasValue = true;
      } else {
        return Fail(context, std::string(what) + " has an unexpected field " + std::to_string(g.fTag));
      }
    }
    if (!hasKey) return Fail(context, std::string(what) + " has no key");
    // The key can be quoted because the check before has made sure that it was read.
    if (!hasValue) return Fail(context, std::string(what) + " \"" + *key + "\" has no value");
    return true;
  }

  bool Plugin(const Span& body, ResourceData* out) {
    const std::string context = "plug-in record";
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    std::set<uint16_t> seen;
    for (const Field& f : fields) {
      switch (f.fTag) {
        case kPluginID:
          // Once stands first in the condition, so a second ID is refused before U32 could
          // overwrite the first.
          if (!Once(&seen, f, "the plug-in ID", context) || !U32(f, "the plug-in ID", context, &out->fPluginID))
            return false;
          break;
        case kPluginName:
          if (!Once(&seen, f, "the name", context) || !Text(f, "the name", context, &out->fPluginName)) return false;
          break;
        default:
          return Unknown(context, f);
      }
    }
    // Presence is judged by the tags seen, not by the value, so an ID given explicitly as 0 passes
    // this check.
    if (!seen.count(kPluginID)) return Fail(context, "no plug-in ID");
    if (!seen.count(kPluginName)) return Fail(context, "no name");
    return true;
  }

  bool Class(const Span& body, size_t index, ResourceData* out) {
    std::string context = "class record " + std::to_string(index);
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    BossClass cls;
    std::set<uint16_t> seen;
    for (const Field& f : fields) {
      switch (f.fTag) {
        case kClassID:
          if (!Once(&seen, f, "the class ID", context) || !U32(f, "the class ID", context, &cls.fID)) return false;
          // From here on messages name the class by its ID. A fault in a field that precedes the
          // ID is reported with the record's position, counted from 0.
          context = "class " + HexID(cls.fID);
          break;
        case kClassParent:
          if (!Once(&seen, f, "the parent", context) || !U32(f, "the parent", context, &cls.fParent)) return false;
          break;
        case kClassName:
          if (!Once(&seen, f, "the name", context) || !Text(f, "the name", context, &cls.fName)) return false;
          break;
        // A class may have several interface entries or none, so this tag does not go through
        // Once; the pairs are kept in file order.
        case kClassInterface: {
          std::vector<Field> entry;
          if (!Fields(f.fValue, context + ": interface entry", &entry)) return false;
          uint32_t iid = 0, impl = 0;
          // Entries need a set of their own because tags restart at 1 in each nested list:
          // kInterfaceIID and kClassID are both 1 and would clash in seen.
          std::set<uint16_t> entrySeen;
          for (const Field& g : entry) {
            if (g.fTag == kInterfaceIID) {
              if (!Once(&entrySeen, g, "an interface ID", context) || !U32(g, "the interface ID", context, &iid))
                return false;
            } else if (g.fTag == kInterfaceImpl) {
              if (!Once(&entrySeen, g, "an implementation ID", context) ||
                  !U32(g, "the implementation ID", context, &impl))
                return false;
            } else {
              return Fail(context, "interface entry has an unexpected field " + std::to_string(g.fTag));
            }
          }
          if (!entrySeen.count(kInterfaceIID)) return Fail(context, "interface entry has no interface ID");
          if (!entrySeen.count(kInterfaceImpl))
            return Fail(context, "interface entry " + HexID(iid) + " has no implementation ID");
          cls.fInterfaces.emplace_back(iid, impl);
          break;
        }
        default:
          return Unknown(context, f);
      }
    }
    // The parent, the name and the interfaces may be absent; the class then keeps what BossClass
    // starts with.
    if (!seen.count(kClassID)) return Fail(context, "no class ID");
    out->fClasses.push_back(std::move(cls));
    return true;
  }

  bool Widget(const Span& body, const std::string& context, int depth, WidgetResource* w) {
    // Tested before anything of the widget is read, so the recursion ends here. The root has depth
    // 0 and depth 32 still passes, which allows 33 levels with the root counted.
    if (depth > kMaxWidgetDepth)
      return Fail(context, "widgets nested deeper than " + std::to_string(kMaxWidgetDepth) + " levels");
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    std::set<uint16_t> seen;
    // The prefix for messages, made more precise as the ID or the name is read. Both rebuild it
    // from context, so the later of the two replaces the earlier instead of being added to it.
    std::string here = context;
    for (const Field& f : fields) {
      switch (f.fTag) {
        case kWidgetClass:
          if (!Once(&seen, f, "the class", here) || !U32(f, "the class", here, &w->fClass)) return false;
          break;
        case kWidgetID:
          if (!Once(&seen, f, "the widget ID", here) || !U32(f, "the widget ID", here, &w->fWidgetID)) return false;
          here = context + " (widget " + HexID(w->fWidgetID) + ")";
          break;
        case kWidgetName:
          if (!Once(&seen, f, "the name", here) || !Text(f, "the name", here, &w->fName)) return false;
          here = context + " (\"" + w->fName + "\")";
          break;
        case kWidgetFrame:
          if (!Once(&seen, f, "the frame", here) || !Frame(f, here, &w->fFrame)) return false;
          break;
        case kWidgetLabel:
          if (!Once(&seen, f, "the label", here) || !Text(f, "the label", here, &w->fLabel)) return false;
          break;
        // Items may repeat, even with the same text, and their order in the file is the order of
        // the list.
        case kWidgetItem: {
          std::string item;
          if (!Text(f, "an item", here, &item)) return false;
          w->fItems.push_back(std::move(item));
          break;
        }
        // When a flag is absent the widget keeps the default of WidgetResource, which is true for
        // both flags.
        case kWidgetVisible:
          if (!Once(&seen, f, "the visible flag", here) || !Bool(f, "the visible flag", here, &w->fVisible))
            return false;
          break;
        case kWidgetEnabled:
          if (!Once(&seen, f, "the enabled flag", here) || !Bool(f, "the enabled flag", here, &w->fEnabled))
            return false;
          break;
        case kWidgetProperty: {
          std::string key, value;
          if (!Pair(f, "a property", here, &key, &value)) return false;
          // emplace does not replace an existing entry but reports the clash, so a repeated key is
          // an error and neither value wins silently.
          if (!w->fProperties.emplace(key, value).second) return Fail(here, "property \"" + key + "\" is given twice");
          break;
        }
        case kWidgetChild: {
          WidgetResource child;
          // The number of children stored so far is the new child's index, from 0. The prefix
          // grows with each level, as in view 7: root ("Main") > child 2, and shows the parent's
          // ID or name only if that field came before the child.
          std::string childContext = here + " > child " + std::to_string(w->fChildren.size());
          if (!Widget(f.fValue, childContext, depth + 1, &child)) return false;
          w->fChildren.push_back(std::move(child));
          break;
        }
        default:
          return Unknown(here, f);
      }
    }
    // Only the class and the frame are mandatory; a widget without ID, name or label is accepted.
    if (!seen.count(kWidgetClass)) return Fail(here, "widget has no class");
    if (!seen.count(kWidgetFrame)) return Fail(here, "widget has no frame");
    return true;
  }

  bool View(const Span& body, size_t index, ResourceData* out) {
    std::string context = "view record " + std::to_string(index);
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    ViewResource view;
    std::set<uint16_t> seen;
    // Points into fields, which is not changed after Fields has filled it, so the pointer stays
    // valid until the method returns.
    const Field* root = nullptr;
    for (const Field& f : fields) {
      switch (f.fTag) {
        case kViewID: {
          uint32_t id = 0;
          if (!Once(&seen, f, "the view ID", context) || !U32(f, "the view ID", context, &id)) return false;
          view.fID = RsrcID(id);
          context = "view " + std::to_string(view.fID);
          break;
        }
        case kViewType:
          if (!Once(&seen, f, "the type", context) || !U32(f, "the type", context, &view.fType)) return false;
          break;
        case kViewRoot:
          if (!Once(&seen, f, "the root widget", context)) return false;
          // Only remembered here and decoded after the loop, so that messages about widgets carry
          // the view's ID wherever the root stands among the fields.
          root = &f;
          break;
        default:
          return Unknown(context, f);
      }
    }
    if (!seen.count(kViewID)) return Fail(context, "view has no ID");
    if (!seen.count(kViewType)) return Fail(context, "view has no type");
    if (!root) return Fail(context, "view has no root widget");
    if (!Widget(root->fValue, context + ": root", 0, &view.fRoot)) return false;
    // The ID and the type together must be unique: two views may share an ID when their types
    // differ.
    if (out->FindView(view.fID, view.fType)) return Fail(context, "view is defined twice");
    out->fViews.push_back(std::move(view));
    return true;
  }

  bool Menu(const Span& body, size_t index, ResourceData* out) {
    const std::string context = "menu record " + std::to_string(index);
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    MenuResource menu;
    std::set<uint16_t> seen;
    for (const Field& f : fields) {
      // Each case stores its outcome here for the one test after the switch; an unknown tag leaves
      // directly.
      bool ok = true;
      switch (f.fTag) {
        case kMenuAction:
          ok = Once(&seen, f, "the action", context) && U32(f, "the action", context, &menu.fAction);
          break;
        case kMenuComponent:
          ok = Once(&seen, f, "the component class", context) &&
               U32(f, "the component class", context, &menu.fComponentClass);
          break;
        case kMenuPath:
          ok = Once(&seen, f, "the menu", context) && Text(f, "the menu", context, &menu.fMenuPath);
          break;
        case kMenuLabel:
          ok = Once(&seen, f, "the label", context) && Text(f, "the label", context, &menu.fLabel);
          break;
        default:
          return Unknown(context, f);
      }
      if (!ok) return false;
    }
    // The menu path is not among the mandatory fields: an entry without one is accepted and its
    // fMenuPath stays empty.
    if (!seen.count(kMenuAction)) return Fail(context, "menu entry has no action");
    if (!seen.count(kMenuComponent)) return Fail(context, "menu entry has no component class");
    if (!seen.count(kMenuLabel)) return Fail(context, "menu entry has no label");
    out->fMenus.push_back(std::move(menu));
    return true;
  }

  bool Strings(const Span& body, size_t index, ResourceData* out) {
    std::string context = "string table record " + std::to_string(index);
    std::vector<Field> fields;
    if (!Fields(body, context, &fields)) return false;
    std::string locale;
    bool hasLocale = false;
    // Collected apart from the result because entries may precede the locale under which they are
    // to be stored.
    std::map<std::string, std::string> table;
    for (const Field& f : fields) {
      if (f.fTag == kStringsLocale) {
        if (hasLocale) return Fail(context, "the locale is given twice");
        if (!Text(f, "the locale", context, &locale)) return false;
        if (locale.empty()) return Fail(context, "the locale is empty");
        hasLocale = true;
        // Entries read before the locale are reported with the record's number, later ones with
        // the locale's name.
        context = "string table " + locale;
      } else if (f.fTag == kStringsEntry) {
        std::string key, text;
        if (!Pair(f, "an entry", context, &key, &text)) return false;
        // Keys are unique within a table only; the same key in the tables of two locales is the
        // normal case.
        if (!table.emplace(key, text).second) return Fail(context, "key \"" + key + "\" is given twice");
      } else {
        return Unknown(context, f);
      }
    }
    if (!hasLocale) return Fail(context, "string table has no locale");
    // A second record for the same locale is refused, not merged with the first, so each locale's
    // strings must come in one record.
    if (out->fStrings.count(locale)) return Fail(context, "the locale has two string tables");
    out->fStrings[locale] = std::move(table);
    return true;
  }

  // Steps back over the field header so that the offset given is that of the tag: a value at 26 is
  // reported as a field at 20. Since unknown tags are refused and not skipped, a field added to
  // the format has to be added to this decoder too.
  bool Unknown(const std::string& context, const Field& f) {
    return Fail(context, "unknown field " + std::to_string(f.fTag) + " at offset " +
                             std::to_string(f.fValue.fOffset - kFieldHeaderSize));
  }
};

}  // namespace

bool DecodeResourceData(const uint8_t* data, size_t size, ResourceData* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // This check has to come first: the magic, version, length and checksum are then read at the
  // fixed offsets 0, 8, 12 and 16 without further tests.
  if (!data || size < kHeaderSize)
    return fail("resource data truncated: " + std::to_string(size) + " bytes, the header alone needs " +
                std::to_string(kHeaderSize));
  if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return fail("resource data has no resource header (bad magic)");
  uint32_t version = GetU32(data + 8);
  // Older versions are refused as well as newer ones, before the fields behind the version are
  // interpreted.
  if (version != kVersion)
    return fail("resource data has version " + std::to_string(version) + "; this host reads version " +
                std::to_string(kVersion));
  uint32_t length = GetU32(data + 12);
  // The subtraction cannot wrap, as size is at least kHeaderSize here. Bytes behind the payload
  // are tolerated: in a section of 100 bytes whose header announces 70, 80 are available and the
  // last 10 are ignored.
  if (length > size - kHeaderSize)
    return fail("resource data truncated: the header announces " + std::to_string(length) +
                " bytes, the section holds " + std::to_string(size - kHeaderSize));
  uint32_t stored = GetU32(data + 16);
  // Covers the payload alone, not the header. A matching checksum shows only that the bytes are
  // those that were sealed, so the decoder still checks every length itself.
  uint32_t computed = Crc32(data + kHeaderSize, length);
  if (stored != computed)
    return fail("resource data has a bad checksum (stored " + HexID(stored) + ", computed " + HexID(computed) + ")");

  Decoder d;
  Span payload{data + kHeaderSize, length, 0};
  std::vector<Field> records;
  if (!d.Fields(payload, "resource data", &records)) return fail(d.fError);
  // Filled in place of *out, which is assigned only after the last check; a failure in any record
  // therefore leaves the caller's data untouched.
  ResourceData result;
  bool hasPlugin = false;
  // Indexed by record kind, 1 to 5, so slot 0 is unused. A new kind with tag 6 would need a larger
  // array.
  size_t index[6] = {};
  for (const Field& r : records) {
    bool ok;
    switch (r.fTag) {
      case kPluginRecord:
        if (hasPlugin) return fail("resource data has two plug-in records");
        hasPlugin = true;
        ok = d.Plugin(r.fValue, &result);
        break;
      case kClassRecord:
        // Each kind has its own count from 0: with the records plug-in, class, view, class the two
        // classes get 0 and 1 and the view gets 0.
        ok = d.Class(r.fValue, index[kClassRecord]++, &result);
        break;
      case kViewRecord:
        ok = d.View(r.fValue, index[kViewRecord]++, &result);
        break;
      case kMenuRecord:
        ok = d.Menu(r.fValue, index[kMenuRecord]++, &result);
        break;
      case kStringsRecord:
        ok = d.Strings(r.fValue, index[kStringsRecord]++, &result);
        break;
      default:
        return fail("resource data has an unknown record kind " + std::to_string(r.fTag) + " at offset " +
                    std::to_string(r.fValue.fOffset - kFieldHeaderSize));
    }
    if (!ok) return fail(d.fError);
  }
  // Can be decided only after the loop, because the plug-in record may stand anywhere among the
  // records.
  if (!hasPlugin) return fail("resource data has no plug-in record");
  *out = std::move(result);
  return true;
}

bool ReadModuleResources(const std::string& modulePath, ResourceData* out, std::string* error) {
  std::vector<uint8_t> section;
  // On failure the message is whatever ReadElfSection reports; the module's path is put in front
  // of decoding errors only.
  if (!ReadElfSection(modulePath, kSectionName, &section, error)) return false;
  std::string why;
  // An empty section needs no test of its own: it fails the decoder's size check and is reported
  // as truncated with 0 bytes.
  if (!DecodeResourceData(section.data(), section.size(), out, &why)) {
    if (error) *error = modulePath + ": " + why;
    return false;
  }
  return true;
}
