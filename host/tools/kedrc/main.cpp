// kedrc: compiles a plug-in's resource file (.kres) into a C++ file that embeds the resource data in
// the module. Usage: kedrc INPUT.kres --ids HEADER... --out OUTPUT.cpp [--blob OUTPUT.bin]
// Faults are printed as "file:line:column: error: message"; the exit status is then 1 and no
// output file is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Checks.h"
#include "CppOutput.h"
#include "Encoder.h"
#include "IdTable.h"
#include "Lexer.h"
#include "Parser.h"

namespace {

int Usage() {
  std::cerr << "usage: kedrc INPUT.kres --ids HEADER [--ids HEADER...] --out OUTPUT.cpp [--blob OUTPUT.bin]\n";
  return 2;
}

// Writes through a temporary file so that a failed run never leaves half an output behind.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw kedrc::CompileError({path}, "cannot write the output file");
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) throw kedrc::CompileError({path}, "cannot write the output file: " + ec.message());
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, out, blobOut;
  std::vector<std::string> headers;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string* target) {
      if (i + 1 >= argc) return false;
      *target = argv[++i];
      return true;
    };
    if (arg == "--ids") {
      std::string h;
      if (!value(&h)) return Usage();
      headers.push_back(h);
    } else if (arg == "--out") {
      if (!value(&out)) return Usage();
    } else if (arg == "--blob") {
      if (!value(&blobOut)) return Usage();
    } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (input.empty() || out.empty() || headers.empty()) return Usage();

  try {
    kedrc::IdTable ids;
    for (const auto& h : headers) ids.AddHeader(h);
    std::ifstream in(input, std::ios::binary);
    if (!in) throw kedrc::CompileError({input}, "cannot read the resource file");
    std::stringstream source;
    source << in.rdbuf();
    kedrc::ParsedResources parsed = kedrc::Parse(kedrc::Tokenize(input, source.str()), ids);
    kedrc::CheckResources(parsed, input);
    std::vector<uint8_t> blob = kedrc::Encode(parsed.fData);
    std::string name = std::filesystem::path(input).filename().string();
    if (!blobOut.empty()) WriteFile(blobOut, std::string(blob.begin(), blob.end()));
    WriteFile(out, kedrc::CppSource(blob, name));
  } catch (const kedrc::CompileError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
