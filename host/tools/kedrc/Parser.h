// Reads the statements of a .kres file into ResourceData, resolving every identifier through the
// IdTable. The language:
//
//   plugin <PluginID> "<name>"
//   class <ClassID> [: <parent ClassID>] { <PMIID> -> <ImplementationID> ... }
//   view <RsrcID> VIEW <widget>
//     widget <ClassID> { <attribute>... <widget>... }
//     attributes: id <WidgetID>|none   name "…"   at <x> <y>   size <width> <height>   label "…"
//                 items { "…" ... }   visible true|false   enabled true|false
//                 prop <key> = <number>|"<text>"|<identifier>|true|false
//   menu { action <ActionID>  component <ClassID>  in "<menu>"  label "…" }
//   strings <locale> { "<key>" = "<text>" ... }
//
// A widget's frame is given by at and size (both required), in the enclosing widget's coordinates.
// Faults of one statement (a duplicate widget ID or name in a view, an attribute given twice, a
// missing frame) throw CompileError at the place in the file.
#pragma once

#include <map>
#include <vector>

#include "IdTable.h"
#include "Lexer.h"
#include "ResourceData.h"

namespace kedrc {

// A text of the layouts or the menu that the string tables must translate.
struct TextUse {
  std::string fText;
  SourcePos fPos;
};

struct ParsedResources {
  ResourceData fData;
  SourcePos fPluginPos;                          // fLine 0: no plugin statement
  std::map<std::string, SourcePos> fTablePos;    // locale -> its strings statement
  std::vector<TextUse> fTexts;
};

ParsedResources Parse(const std::vector<Token>& tokens, const IdTable& ids);

}  // namespace kedrc
