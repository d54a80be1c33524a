// Encodes one program document into its ".god" file and proves the result:
// the file must decode to exactly the source text (with CR LF line ends), no
// stored character may be a CR or LF byte, and every code must be an assigned
// GBK character. Nothing is written unless all of that holds.
//
//   hx_godenc SOURCE OUTPUT [SHIFT]
//
// Without SHIFT the document's own shift is taken from the output's name.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "shell/document_codec.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& what, const std::string& why) {
  std::fprintf(stderr, "hx_godenc: %s: %s\n", what.c_str(), why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: hx_godenc SOURCE OUTPUT [SHIFT]\n");
    return 2;
  }
  const fs::path sourcePath = argv[1];
  const fs::path outPath = argv[2];
  int shift = hx::DocumentShiftFor(outPath.filename().string());
  if (argc == 4) {
    char* end = nullptr;
    const long v = std::strtol(argv[3], &end, 10);
    if (*argv[3] == '\0' || *end != '\0' || v < -0x7FFF || v > 0x7FFF) return Fail(argv[3], "not a shift");
    shift = static_cast<int>(v);
  }

  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) return Fail(sourcePath.string(), "cannot read");
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (source.rfind("\xEF\xBB\xBF", 0) == 0) return Fail(sourcePath.string(), "starts with a byte-order mark");
  const std::string shown = hx::WithCrLfLineEnds(source);

  std::string stored, error;
  if (!hx::EncodeDocument(shown, shift, &stored, &error)) return Fail(sourcePath.string(), error);

  // Every real line break is one the encoder put after a shown line break.
  const auto lines = std::ranges::count(shown, '\n');
  if (std::ranges::count(stored, '\n') != lines || std::ranges::count(stored, '\r') != lines)
    return Fail(sourcePath.string(), "a stored character became a CR or LF byte");
  std::string asText;
  std::size_t bad = 0;
  if (!hx::GbkToUtf8(stored, &asText, &bad))
    return Fail(sourcePath.string(), "stored byte " + std::to_string(bad) + " is not GBK");

  std::error_code ec;
  if (outPath.has_parent_path()) fs::create_directories(outPath.parent_path(), ec);
  const fs::path tmpPath = outPath.string() + ".tmp";
  {
    std::ofstream out(tmpPath, std::ios::binary | std::ios::trunc);
    out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
    if (!out.flush()) return Fail(tmpPath.string(), "cannot write");
  }

  const hx::DocumentText back = hx::ReadDocumentFile(tmpPath, shift);
  std::string why;
  if (back.status != hx::DocumentStatus::kOk) why = "decoding failed: " + back.error;
  else if (back.truncated) why = "longer than the read limit";
  else if (back.text != shown) why = "decoding does not give back the source";
  if (!why.empty()) {
    fs::remove(tmpPath, ec);
    return Fail(sourcePath.string(), why);
  }
  fs::rename(tmpPath, outPath, ec);
  if (ec) return Fail(outPath.string(), ec.message());
  return 0;
}
