// The texts of the Help menu: the guide for typesetters and the About window. Labels are keys that
// are their English text; the guide's paragraphs have short keys ("guide.class.0").
#include "qt/ShellStrings.h"

namespace {

const std::initializer_list<const char*> kLabels = {
    "&Help",
    "Kinsoku Set Editor &Guide",
    "&About Kinsoku Set Editor",
    "Kinsoku Set Editor Guide",
    "About Kinsoku Set Editor",
    "Kinsoku Set Editor",
    "Version %1",
    "Plug-ins",
    "No plug-in module is loaded.",
    "Libraries",
    "Defaults file",
    "Close",
};

const std::map<std::string, std::string> kGuide = {
    {"guide.intro",
     "Kinsoku rules keep CJK punctuation where a reader expects it: a line does not begin with a closing "
     "bracket or a full stop, and does not end with an opening bracket. A kinsoku set is a named set of "
     "such rules, given as four classes of characters. Whenever the program composes a story into lines "
     "of the measure, it breaks each line by the kinsoku set of its text."},
    {"guide.classes", "What the four classes do"},
    {"guide.classes.lead",
     "When a line is full, the program looks at the place where it would break, between the last "
     "character that fits and the next one, and moves the break where a class forbids it there:"},
    {"guide.class.0",
     "Closing brackets and quotation marks 」』）》, full stops and commas 。、．，, question and "
     "exclamation marks, small kana っゃょ and the prolonged sound mark ー never start a line. The break "
     "moves back, and the character before goes to the next line with it."},
    {"guide.class.1",
     "Opening brackets and quotation marks 「『（《 never end a line: they go to the next line with the "
     "text they open."},
    {"guide.class.2",
     "Characters that may hang past the end of the line, such as 、。，．: when one of them would have "
     "to start the next line, it stays at the end of its line, in the margin, instead of pushing "
     "characters down."},
    {"guide.class.3",
     "Characters that stay together when two of them meet, such as the dashes —— and the leaders …… and ‥‥: "
     "no line breaks between them."},
    {"guide.classes.rest", "A line with no place at all where a break is allowed is broken at the measure."},
    {"guide.sets", "Built-in sets and your own"},
    {"guide.sets.text",
     "The built-in sets, Japanese Hard, Japanese Soft, Korean, Simplified Chinese and Traditional Chinese, "
     "follow the usual rules of each language and cannot be changed. Your own sets are listed before "
     "them. A document keeps its sets: they are saved with it."},
    {"guide.editing", "Making and editing a set"},
    {"guide.editing.1",
     "Select text in the document, then choose Kinsoku Set… in the Type menu. The editor opens on the set of "
     "the selected text, or on the document's default set when the text uses several."},
    {"guide.editing.2",
     "Choose a set in the Kinsoku Set list. New… makes a set from a base set under a name you give; "
     "Delete removes one of your own sets."},
    {"guide.editing.3",
     "Click a table to make its class the current one and to select a character; Shift and the arrow "
     "keys extend or move the selection."},
    {"guide.editing.4",
     "To add characters, type them in the Character field (an input method works too) and press Return "
     "or Add. To give one character by its code, choose the encoding beside the field (Unicode, Shift "
     "JIS, JIS, Kuten, EUC-JP, GB 18030, Big5 or KS X 1001) and type the code. A class holds each "
     "character once; spaces and control characters are refused."},
    {"guide.editing.5", "To remove characters, select them in their table and press Delete or Remove."},
    {"guide.editing.6",
     "Editing a built-in set makes a new set from it first: the New Kinsoku Set dialog asks for its name, "
     "and the edit goes into the new set."},
    {"guide.editing.7",
     "Save writes the set into the document. Each save, new set and deletion is one step of Edit → Undo."},
    {"guide.applying", "Applying a set"},
    {"guide.applying.text",
     "OK applies the current set to the selected text, after asking whether to save changes that are not "
     "saved yet, and the text is composed again with it: the status line names the set of the selection "
     "and counts its lines. Cancel applies nothing; what was saved while the editor was open stays saved. "
     "Edit → Undo takes an application back."},
    {"guide.picture",
     "The editor on the set Japanese Hard: the set list and its buttons at the top, the tables of the four "
     "classes, each under its name, and the Character field with its encoding at the bottom."},
    {"about.summary",
     "Edits the kinsoku sets of CJK line breaking and applies them to text: a plug-in module for page "
     "layout, and the host that runs it."},
};

}  // namespace

const ShellStringTables& HelpStrings() {
  static const ShellStringTables tables = EnglishTexts(kLabels, kGuide);
  return tables;
}
