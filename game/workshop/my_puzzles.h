#pragma once
// The player's own puzzles, one JSON file each in <data folder>/puzzles, each replaced whole at
// every change. A damaged file is named in the log and moved aside as <file>.damaged-TIME, so it
// never takes the others down and is not read again.
#include <filesystem>
#include <string>
#include <vector>

#include "game/workshop/workshop_puzzle.h"

namespace workshop {

class MyPuzzles {
 public:
  static constexpr std::size_t kMaxFileBytes = 64u << 10;

  explicit MyPuzzles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The folder below the game's data folder.
  static std::filesystem::path DefaultFolder();

  // Every readable puzzle, ordered by id (the order they were made in).
  std::vector<WorkshopPuzzle> LoadAll() const;
  // Gives a new puzzle an id first; false with the reason when the file could not be written.
  bool Save(WorkshopPuzzle& puzzle, std::string* error) const;
  bool Remove(const std::string& id) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::string NewId() const;
  std::filesystem::path FileOf(const std::string& id) const { return folder_ / (id + ".json"); }

  std::filesystem::path folder_;
};

// The file's text and back; Parse gives the reason in problem when the text is no puzzle.
std::string FormatPuzzleFile(const WorkshopPuzzle& puzzle);
bool ParsePuzzleFile(const std::string& text, WorkshopPuzzle& puzzle, std::string& problem);

}  // namespace workshop
