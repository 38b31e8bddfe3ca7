// The desktop shell's own texts, kept in the session's translations so that every locale can have
// them: one string table per area of the shell (HelpStrings.cpp, FileStrings.cpp), keys in
// English, with the English text beside each key.
#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <string>

class Session;

// The text of key in the session's locale (the key itself when no table has it).
QString ShellText(Session& session, const char* key);

// The tables of the areas, English only so far: locale name -> key -> text.
using ShellStringTables = std::map<std::string, std::map<std::string, std::string>>;
const ShellStringTables& HelpStrings();
const ShellStringTables& FileStrings();
// An English table: each label is its own key, and the keyed texts beside them.
ShellStringTables EnglishTexts(std::initializer_list<const char*> labels,
                               const std::map<std::string, std::string>& keyed = {});
