#pragma once
// Which stage and piece every clear slot of every chapter held in one version of the content.
// The picture tool writes one file per version (assets/JsonFiles/ContentVersions); the game reads
// them to carry progress stored on an older content over to the slots of the current one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "puzzle/chapters.h"
#include "puzzle/puzzle_grid.h"

namespace puzzle {

// Where the version files stand, below the asset root.
inline constexpr const char* kContentVersionFolder = "JsonFiles/ContentVersions";

struct StageSlots {
  std::string stage;                  // the stage's English name: its identity within the chapter
  std::vector<std::string> pieces;    // PieceFingerprint of each piece, in slot order
  std::vector<std::string> formerly;  // names the same stage had in earlier versions
  bool operator==(const StageSlots&) const = default;
};

struct ContentLayout {
  int version = 0;
  std::array<std::vector<StageSlots>, kChapterCount> chapters;  // chapter 1 first
  bool operator==(const ContentLayout&) const = default;
  // The same stages and pictures in the same slots, whatever the stages were once called.
  bool SameSlots(const ContentLayout& other) const;
};

// A short text that changes whenever a piece's solution does.
std::string PieceFingerprint(const PuzzleGrid& grid);

nlohmann::ordered_json ContentLayoutJson(const ContentLayout& layout);
// nullopt, with the reason in error, on a malformed text.
std::optional<ContentLayout> ReadContentLayout(std::string_view text, std::string* error);

}  // namespace puzzle
