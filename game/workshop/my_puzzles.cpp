/*
 * Keeps each puzzle in a JSON file named after its id. Save gives a new puzzle an id, formats it
 * and hands the text to the atomic write; LoadAll lists the folder, reads each file under the size
 * limit and parses it. Nothing is cached between calls: the folder on disk is the only shared
 * state.
 */
#include "game/workshop/my_puzzles.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/regular_file.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace workshop {
namespace {

constexpr int kFormat = 1;
constexpr std::string_view kIdPrefix = "puzzle-";

// Alpha is not written; FromHex puts it back as 255. The buffer holds six digits and the closing
// null.
std::string Hex(engine::Color32 c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// from_chars stops quietly at the first character that is no hex digit, so the end is compared as
// well: "12g456" fails. "f2b544" gives 0xf2, 0xb5 and 0x44.
bool FromHex(const std::string& text, engine::Color32& c) {
  if (text.size() != 6) return false;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + 6, value, 16);
  if (ec != std::errc() || end != text.data() + 6) return false;
  c = {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255};
  return true;
}

// Uses the rename that reports through ec instead of throwing, so one stubborn file does not stop
// LoadAll. If the rename fails the file stays in place and is met again at the next load.
void SetAside(const fs::path& file, const std::string& problem) {
  fs::path aside = engine::DamagedCopyName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec)
    engine::Log::Error("My puzzle " + file.string() + " is damaged (" + problem + ") and could not be moved aside (" +
                       ec.message() + "); it is skipped");
  else
    engine::Log::Error("My puzzle " + file.string() + " is damaged (" + problem + "); kept it as " + aside.string());
}

}  // namespace

std::string FormatPuzzleFile(const WorkshopPuzzle& puzzle) {
  json palette = json::array();
  for (const engine::Color32& c : puzzle.palette) palette.push_back(Hex(c));
  json rows = json::array();
  for (int y = 0; y < puzzle.size; ++y) {
    std::string row;
    // One character per cell, so this holds only for cell values 0 to 9, which is also what
    // ParsePuzzleFile accepts.
    for (int x = 0; x < puzzle.size; ++x) row += static_cast<char>('0' + puzzle.at(x, y));
    rows.push_back(row);
  }
  json file = {{"format", kFormat}, {"name", puzzle.name},   {"size", puzzle.size},          {"palette", palette},
               {"rows", rows},      {"solved", puzzle.solved}, {"play", puzzle.playState}};
  return file.dump(1) + "\n";
}

// Builds the result in a local puzzle and moves it out only at the end, so on failure the caller's
// puzzle is untouched. The file does not hold the id; the one the caller set beforehand is carried
// over.
bool ParsePuzzleFile(const std::string& text, WorkshopPuzzle& puzzle, std::string& problem) {
  // With exceptions turned off, bad text comes back as a discarded value.
  const json file = json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) return problem = "not a JSON object", false;
  // Checks the exact JSON type, so the get calls below cannot throw on a wrong one. When several
  // fields fail, problem names the last of them.
  auto field = [&](const char* name, json::value_t type) -> const json* {
    auto it = file.find(name);
    if (it == file.end() || it->type() != type) return problem = std::string("no valid \"") + name + "\"", nullptr;
    return &*it;
  };
  const json* format = file.contains("format") && file["format"].is_number_integer() ? &file["format"] : nullptr;
  if (!format || format->get<int>() != kFormat) return problem = "unknown format", false;
  const json *name = field("name", json::value_t::string), *size = field("size", json::value_t::number_unsigned),
             *palette = field("palette", json::value_t::array), *rows = field("rows", json::value_t::array),
             *solved = field("solved", json::value_t::boolean), *play = field("play", json::value_t::string);
  if (!name || !size || !palette || !rows || !solved || !play) return false;
  WorkshopPuzzle read;
  read.name = name->get<std::string>();
  // Limited before narrowing to int: 4294967311 would otherwise wrap to 15. A limited value still
  // has to match the number of rows.
  read.size = static_cast<int>(std::min<uint64_t>(size->get<uint64_t>(), 1000));
  for (const json& colour : *palette) {
    engine::Color32 c;
    if (!colour.is_string() || !FromHex(colour.get<std::string>(), c)) return problem = "a palette colour is not RRGGBB", false;
    read.palette.push_back(c);
  }
  if (rows->size() != static_cast<size_t>(read.size)) return problem = "the rows do not match the size", false;
  for (const json& row : *rows) {
    if (!row.is_string() || row.get_ref<const std::string&>().size() != static_cast<size_t>(read.size))
      return problem = "a row does not match the size", false;
    for (char c : row.get_ref<const std::string&>()) {
      if (c < '0' || c > '9') return problem = "a cell is not a digit", false;
      read.cells.push_back(static_cast<uint8_t>(c - '0'));
    }
  }
  read.solved = solved->get<bool>();
  read.playState = play->get<std::string>();
  // Runs last, when the puzzle is complete; an empty answer means it is acceptable.
  if (std::string why = read.Problem(); !why.empty()) return problem = why, false;
  read.id = puzzle.id;
  puzzle = std::move(read);
  return true;
}

fs::path MyPuzzles::DefaultFolder() { return engine::DataDir() / "puzzles"; }

std::vector<WorkshopPuzzle> MyPuzzles::LoadAll() const {
  std::vector<WorkshopPuzzle> puzzles;
  std::error_code ec;
  std::vector<fs::path> files;
  // Names are collected before any file is opened, because SetAside renames entries in this same
  // folder. A missing folder sets ec and gives an empty list.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->path().stem().string().starts_with(kIdPrefix))
      files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const engine::FileRead read = engine::ReadRegularFile(file, kMaxFileBytes);
    // The file vanished between listing and reading, which is no damage.
    if (read.status == engine::FileRead::Status::Missing) continue;
    if (read.status != engine::FileRead::Status::Ok) {
      // Only an oversized file is moved aside here; after other read errors it stays where it is,
      // so a later load can try again.
      if (read.status == engine::FileRead::Status::TooLarge)
        SetAside(file, read.error);
      else
        engine::Log::Error("My puzzle " + file.string() + " cannot be read (" + read.error + "); it is skipped");
      continue;
    }
    WorkshopPuzzle puzzle;
    puzzle.id = file.stem().string();
    std::string problem;
    if (ParsePuzzleFile(read.text, puzzle, problem))
      puzzles.push_back(std::move(puzzle));
    else
      SetAside(file, problem);
  }
  return puzzles;
}

// Takes the highest number in use plus one. Whole file names are looked at, not just .json ones,
// so a copy set aside from puzzle-0007.json still counts as 7 and the next id is puzzle-0008. A
// name without digits after the prefix counts as 0.
std::string MyPuzzles::NewId() const {
  int highest = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string stem = it->path().filename().string();
    if (!stem.starts_with(kIdPrefix)) continue;
    int n = 0;
    std::from_chars(stem.data() + kIdPrefix.size(), stem.data() + stem.size(), n);
    highest = std::max(highest, n);
  }
  char id[32];
  // Zero padding makes the name order used by LoadAll follow the numbers, up to 9999.
  std::snprintf(id, sizeof id, "%s%04d", std::string(kIdPrefix).c_str(), highest + 1);
  return id;
}

bool MyPuzzles::Save(WorkshopPuzzle& puzzle, std::string* error) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    if (error) *error = "cannot create the folder " + folder_.string() + " (" + ec.message() + ")";
    return false;
  }
  // The id is stored in the caller's puzzle before the write and stays there if the write fails,
  // so another attempt uses the same file name.
  if (puzzle.id.empty()) puzzle.id = NewId();
  return engine::WriteFileAtomically(FileOf(puzzle.id), FormatPuzzleFile(puzzle), error);
}

// False both when there was no such file and when removing it failed.
bool MyPuzzles::Remove(const std::string& id) const {
  std::error_code ec;
  return fs::remove(FileOf(id), ec);
}

}  // namespace workshop
