/*
 * Parses the tokens by recursive descent, looking one token ahead. Run reads a statement's keyword
 * and hands over to the method for that statement, which consumes the rest of it, including a
 * closing brace, and adds the result to fOut. Identifiers are turned into numbers as they are
 * read, so duplicates are found by value. The sets of IDs and names seen so far are shared between
 * calls, some for the whole run and some for one view. The first fault throws, and the partial
 * result is dropped.
 */
#include "Parser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

namespace kedrc {

namespace {

// Keeps references to the tokens and the table, so both must outlive it. The token list must end
// with kEnd, because Peek does no bounds check.
class Parser {
 public:
  Parser(const std::vector<Token>& tokens, const IdTable& ids) : fTokens(tokens), fIds(ids) {}

  ParsedResources Run() {
    while (Peek().fKind != Token::kEnd) {
      const Token& t = Next();
      if (t.fKind != Token::kName) throw CompileError(t.fPos, "expected a statement (plugin, class, view, menu or strings), found " + Shown(t));
      if (t.fText == "plugin") {
        Plugin(t);
      } else if (t.fText == "class") {
        Class(t);
      } else if (t.fText == "view") {
        View(t);
      } else if (t.fText == "menu") {
        Menu(t);
      } else if (t.fText == "strings") {
        Strings(t);
      } else {
        throw CompileError(t.fPos, "unknown statement " + t.fText + " (expected plugin, class, view, menu or strings)");
      }
    }
    // Moves the result out, so a Parser is good for one Run.
    return std::move(fOut);
  }

 private:
  const Token& Peek() const { return fTokens[fPos]; }
  const Token& Next() {
    const Token& t = fTokens[fPos];
    // Staying on kEnd keeps the index in range however often Next is called. A block with no
    // closing brace therefore meets kEnd in its loop, where the next expected token fails and ends
    // the parse. The returned reference points into the token list and stays valid as reading goes
    // on.
    if (t.fKind != Token::kEnd) ++fPos;
    return t;
  }
  static std::string Shown(const Token& t) {
    switch (t.fKind) {
      case Token::kName:
      case Token::kNumber: return t.fText;
      case Token::kString: return "\"" + t.fText + "\"";
      case Token::kMark: return "'" + t.fText + "'";
      case Token::kEnd: return "the end of the file";
    }
    return "?";
  }
  const Token& Expect(Token::Kind kind, const std::string& what) {
    const Token& t = Next();
    if (t.fKind != kind) throw CompileError(t.fPos, "expected " + what + ", found " + Shown(t));
    return t;
  }
  void ExpectMark(const char* mark) {
    const Token& t = Next();
    // The kind is compared as well as the text, since the string "{" has the same text as the
    // mark.
    if (t.fKind != Token::kMark || t.fText != mark)
      throw CompileError(t.fPos, std::string("expected '") + mark + "', found " + Shown(t));
  }
  bool AtMark(const char* mark) const { return Peek().fKind == Token::kMark && Peek().fText == mark; }
  // An identifier of the given space, resolved through the headers.
  uint32_t Id(const std::string& type) {
    const Token& t = Next();
    if (t.fKind != Token::kName)
      throw CompileError(t.fPos, "expected a " + type + " by its name from the identifier headers, found " + Shown(t));
    return fIds.Resolve(t.fText, type, t.fPos);
  }
  double Number(const char* what) {
    const Token& t = Expect(Token::kNumber, what);
    // The lexer has checked the form (optional minus, digits, optional fraction), so no error
    // check on the conversion is needed.
    return std::strtod(t.fText.c_str(), nullptr);
  }
  bool Boolean() {
    const Token& t = Next();
    if (t.fKind == Token::kName && (t.fText == "true" || t.fText == "false")) return t.fText == "true";
    throw CompileError(t.fPos, "expected true or false, found " + Shown(t));
  }
  std::string Text(const char* what) { return Expect(Token::kString, what).fText; }
  // Marks an attribute of the current block as given; a second one is an error.
  static void Once(std::set<std::string>* seen, const Token& t) {
    // insert reports false in second when the name was already in the set.
    if (!seen->insert(t.fText).second) throw CompileError(t.fPos, t.fText + " is given twice");
  }

  void Plugin(const Token& start) {
    // The lexer counts lines from 1, so a nonzero line means an earlier plugin statement was seen.
    if (fOut.fPluginPos.fLine)
      throw CompileError(start.fPos, "a second plugin statement (the first is at " + Describe(fOut.fPluginPos) + ")");
    fOut.fPluginPos = start.fPos;
    fOut.fData.fPluginID = Id("PluginID");
    fOut.fData.fPluginName = Text("the plug-in's name");
    if (fOut.fData.fPluginName.empty()) throw CompileError(start.fPos, "the plug-in's name is empty");
  }

  void Class(const Token& start) {
    BossClass cls;
    // Peeked before Id consumes it, because Id returns just the number while the name's text and
    // position are still needed below. Other methods use the same pattern.
    const Token& name = Peek();
    cls.fID = Id("ClassID");
    cls.fName = name.fText;
    // Compares resolved IDs, so two different names with the same value also count as one class
    // defined twice.
    if (!fClassIDs.insert(cls.fID).second) throw CompileError(name.fPos, "class " + cls.fName + " is defined twice");
    if (AtMark(":")) {
      Next();
      cls.fParent = Id("ClassID");
      // Catches a class that names itself directly; a longer cycle through other classes is not
      // looked for here.
      if (cls.fParent == cls.fID) throw CompileError(name.fPos, "class " + cls.fName + " is its own parent");
    }
    ExpectMark("{");
    std::set<PMIID> iids;
    while (!AtMark("}")) {
      const Token& iidToken = Peek();
      PMIID iid = Id("PMIID");
      ExpectMark("->");
      ImplementationID impl = Id("ImplementationID");
      // One interface may have one implementation per class, whereas the same implementation may
      // serve several interfaces. The bindings keep their order in the source.
      if (!iids.insert(iid).second)
        throw CompileError(iidToken.fPos, iidToken.fText + " is bound twice in class " + cls.fName);
      cls.fInterfaces.emplace_back(iid, impl);
    }
    Next();
    fOut.fData.fClasses.push_back(std::move(cls));
  }

  void View(const Token& start) {
    ViewResource view;
    const Token& idToken = Peek();
    view.fID = RsrcID(Id("RsrcID"));
    // The code arrives as a name token, so it consists of letters, digits and underscores and
    // cannot start with a digit.
    const Token& type = Expect(Token::kName, "the resource type (a four-character code such as VIEW)");
    if (type.fText.size() != 4) throw CompileError(type.fPos, "the resource type must be a four-character code such as VIEW");
    view.fType = MakeFourCC(type.fText[0], type.fText[1], type.fText[2], type.fText[3]);
    // The key is the ID together with the type, so one ID may appear again under another type.
    if (fOut.fData.FindView(view.fID, view.fType)) throw CompileError(idToken.fPos, "view " + idToken.fText + " is defined twice");
    const Token& w = Expect(Token::kName, "the view's widget");
    if (w.fText != "widget") throw CompileError(w.fPos, "expected the view's widget, found " + Shown(w));
    // Widget IDs and names must be unique within a view, not across views. The sets are cleared
    // before the root widget is read, because the recursive Widget calls all add to them.
    fViewIDs.clear();
    fViewNames.clear();
    view.fRoot = Widget(w);
    fOut.fData.fViews.push_back(std::move(view));
  }

  // The caller has already consumed the word widget; start is that token and serves for errors
  // about the widget as a whole. Reads through the closing brace and calls itself for children.
  WidgetResource Widget(const Token& start) {
    WidgetResource w;
    w.fClass = Id("ClassID");
    ExpectMark("{");
    // Local to this call, so a child's attributes do not clash with those of its parent.
    std::set<std::string> seen;
    double x = 0, y = 0, width = 0, height = 0;
    while (!AtMark("}")) {
      const Token& t = Expect(Token::kName, "a widget attribute or a child widget");
      if (t.fText == "widget") {
        // Handled before Once, since a widget may have many children. They may stand between
        // attributes and keep their source order.
        w.fChildren.push_back(Widget(t));
        continue;
      }
      Once(&seen, t);
      if (t.fText == "id") {
        // The word none is consumed without a lookup and leaves fWidgetID at its default. It still
        // counts as the id attribute, so a second id is an error.
        if (Peek().fKind == Token::kName && Peek().fText == "none") {
          Next();
          continue;
        }
        const Token& idToken = Peek();
        w.fWidgetID = Id("WidgetID");
        // An ID that resolves to 0 is exempt, so several widgets of a view may have it. Empty
        // names are exempt in the same way below.
        if (w.fWidgetID != 0 && !fViewIDs.insert(w.fWidgetID).second)
          throw CompileError(idToken.fPos, idToken.fText + " is used by two widgets of this view");
      } else if (t.fText == "name") {
        const Token& nameToken = Peek();
        w.fName = Text("the widget's name");
        if (!w.fName.empty() && !fViewNames.insert(w.fName).second)
          throw CompileError(nameToken.fPos, "two widgets of this view are named \"" + w.fName + "\"");
      } else if (t.fText == "at") {
        x = Number("the x coordinate");
        y = Number("the y coordinate");
      } else if (t.fText == "size") {
        const Token& sizeToken = Peek();
        width = Number("the width");
        height = Number("the height");
        // Zero is accepted for either side, and the coordinates of at may be negative.
        if (width < 0 || height < 0) throw CompileError(sizeToken.fPos, "a widget's size cannot be negative");
      } else if (t.fText == "label") {
        const Token& labelToken = Peek();
        w.fLabel = Text("the label");
        // Recorded with the position of the string itself, so a later complaint about the text can
        // point there.
        fOut.fTexts.push_back({w.fLabel, labelToken.fPos});
      } else if (t.fText == "items") {
        ExpectMark("{");
        while (!AtMark("}")) {
          const Token& item = Expect(Token::kString, "a drop-down item or '}'");
          w.fItems.push_back(item.fText);
          fOut.fTexts.push_back({item.fText, item.fPos});
        }
        Next();
      } else if (t.fText == "visible") {
        w.fVisible = Boolean();
      } else if (t.fText == "enabled") {
        w.fEnabled = Boolean();
      } else if (t.fText == "prop") {
        seen.erase("prop");  // any number of properties, each key once
        const Token& key = Expect(Token::kName, "the property's key");
        ExpectMark("=");
        const Token& v = Next();
        std::string value;
        if (v.fKind == Token::kNumber || v.fKind == Token::kString) {
          // Values are stored as text: 1.50 stays "1.50", and the number 5 and the string "5" give
          // the same value.
          value = v.fText;
        } else if (v.fKind == Token::kName && (v.fText == "true" || v.fText == "false")) {
          value = v.fText;
        } else if (v.fKind == Token::kName) {
          // An identifier of whatever space becomes the decimal digits of its number, so a name
          // that resolves to 256 is stored as "256".
          value = std::to_string(fIds.ResolveAny(v.fText, v.fPos));
        } else {
          throw CompileError(v.fPos, "expected the property's value, found " + Shown(v));
        }
        // emplace leaves the first value in place and reports false for a repeated key.
        if (!w.fProperties.emplace(key.fText, value).second)
          throw CompileError(key.fPos, "property " + key.fText + " is given twice");
      } else {
        throw CompileError(t.fPos, "unknown widget attribute " + t.fText +
                                       " (expected id, name, at, size, label, items, visible, enabled, prop or widget)");
      }
    }
    Next();
    // Checked after the block because attributes may come in any order. The set tells a missing at
    // from an explicit "at 0 0".
    if (!seen.count("at") || !seen.count("size"))
      throw CompileError(start.fPos, "the widget has no frame: give both at and size");
    // The frame holds edges, not a size: "at 10 20 size 100 30" gives 10, 20, 110, 50.
    w.fFrame = PMRect{x, y, x + width, y + height};
    return w;
  }

  // Reads one menu entry; several menu statements add several entries in source order.
  void Menu(const Token& start) {
    MenuResource menu;
    ExpectMark("{");
    std::set<std::string> seen;
    while (!AtMark("}")) {
      const Token& t = Expect(Token::kName, "a menu attribute (action, component, in, label)");
      Once(&seen, t);
      if (t.fText == "action") {
        menu.fAction = Id("ActionID");
      } else if (t.fText == "component") {
        menu.fComponentClass = Id("ClassID");
      } else if (t.fText == "in") {
        const Token& p = Peek();
        menu.fMenuPath = Text("the menu's name");
        fOut.fTexts.push_back({menu.fMenuPath, p.fPos});
      } else if (t.fText == "label") {
        const Token& p = Peek();
        menu.fLabel = Text("the entry's label");
        fOut.fTexts.push_back({menu.fLabel, p.fPos});
      } else {
        throw CompileError(t.fPos, "unknown menu attribute " + t.fText + " (expected action, component, in or label)");
      }
    }
    Next();
    // When several attributes are missing, the first in this list is reported, at the word menu.
    for (const char* required : {"action", "component", "in", "label"})
      if (!seen.count(required)) throw CompileError(start.fPos, std::string("the menu entry has no ") + required);
    fOut.fData.fMenus.push_back(std::move(menu));
  }

  void Strings(const Token& start) {
    const Token& locale = Expect(Token::kName, "a locale such as en_US");
    const std::string& l = locale.fText;
    // The length is tested first, so the index accesses after it stay within the text. The form is
    // two lower-case letters, an underscore and two upper-case letters.
    bool wellFormed = l.size() == 5 && std::islower(static_cast<unsigned char>(l[0])) &&
                      std::islower(static_cast<unsigned char>(l[1])) && l[2] == '_' &&
                      std::isupper(static_cast<unsigned char>(l[3])) && std::isupper(static_cast<unsigned char>(l[4]));
    if (!wellFormed) throw CompileError(locale.fPos, "expected a locale such as en_US or ja_JP, found " + l);
    if (fOut.fTablePos.count(l))
      throw CompileError(locale.fPos, "a second string table for " + l + " (the first is at " + Describe(fOut.fTablePos[l]) + ")");
    // Keeps the place of the word strings, which a second table for the locale then names in its
    // error.
    fOut.fTablePos[l] = start.fPos;
    // The lookup creates the table, so a locale with an empty block is still present in the
    // result.
    auto& table = fOut.fData.fStrings[l];
    ExpectMark("{");
    while (!AtMark("}")) {
      const Token& key = Expect(Token::kString, "a \"key\" or '}'");
      ExpectMark("=");
      std::string text = Text("the translation");
      if (!table.emplace(key.fText, text).second)
        throw CompileError(key.fPos, "key \"" + key.fText + "\" is given twice in " + l);
    }
    Next();
  }

  const std::vector<Token>& fTokens;
  const IdTable& fIds;
  size_t fPos = 0;
  ParsedResources fOut;
  // Filled across the whole source, unlike the two sets below, which View clears.
  std::set<ClassID> fClassIDs;
  std::set<WidgetID> fViewIDs;
  std::set<std::string> fViewNames;
};

}  // namespace

ParsedResources Parse(const std::vector<Token>& tokens, const IdTable& ids) { return Parser(tokens, ids).Run(); }

}  // namespace kedrc
