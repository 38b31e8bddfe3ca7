// The seed corpora of the fuzz targets, made by the program itself: each writer fills the folder
// of one target with inputs that the real host wrote or would read.
#pragma once

#include <string>

class Session;
class SeedFolder;

// Documents and a defaults file saved by the store: the sample, a new document, and documents
// with user sets of every kind of character.
void WriteDocumentSeeds(Session& session, const SeedFolder& folder);
// The module's resource section: in a small ELF file for the module reader (whole and cut), and
// alone for the decoder (whole and cut).
void WriteResourceSeeds(const std::string& modulePath, const SeedFolder& modules, const SeedFolder& sections);
// Codes that CharToCode gives, in every encoding, for the characters of the sample's sets and text.
void WriteCodeSeeds(Session& session, const SeedFolder& folder);
// Kinsoku set files as the writer writes them (the sample's sets in English and Japanese, a set of
// every character it writes by its code), one as a person may edit it, and files with one fault.
void WriteSetFileSeeds(Session& session, const SeedFolder& folder);
// The script driver's state report (the sample document, then the editor open on it) and values
// picked out of it by paths, as the driver writes them.
void WriteJsonSeeds(Session& session, const SeedFolder& folder);
