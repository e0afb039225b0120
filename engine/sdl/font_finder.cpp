/*
 * Picks a regular and bold font file pair by probing the disk. FindFont takes the first readable
 * candidate and runs fc-list only when none is, so a listed path beats fontconfig. Either result
 * goes through WithBold, which looks for a bold sibling in the same directory. Nothing is cached
 * except the path list, so each call probes again.
 */
#include "engine/sdl/font_finder.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

bool Readable(const std::filesystem::path& file) {
  // The error_code overload keeps a missing or inaccessible path from throwing; it just counts as
  // unreadable.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  // Opening the file also catches one that exists but lacks read permission.
  return std::ifstream(file, std::ios::binary).good();
}

FontFiles WithBold(const std::filesystem::path& regular) {
  // NanumGothic.ttf -> NanumGothicBold.ttf, NanumSquareR.ttf -> NanumSquareB.ttf
  std::string stem = regular.stem().string();
  std::vector<std::string> names = {stem + "Bold", stem + "-Bold"};
  // For NanumSquareR the names tried are NanumSquareRBold, NanumSquareR-Bold, then NanumSquareB;
  // the first readable one wins.
  if (!stem.empty() && stem.back() == 'R') names.push_back(stem.substr(0, stem.size() - 1) + "B");
  for (const std::string& name : names) {
    std::filesystem::path bold = regular.parent_path() / (name + regular.extension().string());
    if (Readable(bold)) return {regular, bold};
  }
  return {regular, regular};
}

// A font fontconfig knows to cover Korean (fc-match would always name some font, even one
// without Hangul, so ask fc-list). A fixed command line: nothing from outside goes into it.
std::optional<std::filesystem::path> AskFontconfig() {
  // The doubled backslash leaves \n for fc-list to expand, giving one path per line; pclose runs
  // on every return once the pipe is open.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("fc-list -f '%{file}\\n' ':lang=ko' 2>/dev/null", "r"), pclose);
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    // A last line without a newline still counts as a path.
    if (end == std::string::npos) end = out.size();
    std::filesystem::path file = out.substr(start, end - start);
    auto ext = file.extension();
    if ((ext == ".ttf" || ext == ".otf" || ext == ".ttc") && Readable(file)) return file;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::filesystem::path>& KnownFontPaths() {
  static const std::vector<std::filesystem::path> paths = {
      "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf",
      "/usr/share/fonts/nanum/NanumGothic.ttf",
      "/usr/share/fonts/TTF/NanumGothic.ttf",
      "/usr/local/share/fonts/NanumGothic.ttf",
  };
  return paths;
}

std::optional<FontFiles> FindFont(const std::vector<std::filesystem::path>& candidates, std::string* error) {
  for (const auto& file : candidates)
    if (Readable(file)) return WithBold(file);
  if (auto file = AskFontconfig()) return WithBold(*file);
  if (error) {
    std::string tried;
    for (const auto& file : candidates) tried += "\n  " + file.string();
    *error = "no font with Korean glyphs found; install the Debian package fonts-nanum. Tried:" + tried +
             "\n  fc-list :lang=ko";
  }
  return std::nullopt;
}

}  // namespace engine
