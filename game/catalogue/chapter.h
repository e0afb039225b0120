#pragma once
// Catalogue records: a chapter is an ordered list of stages; a stage is a rectangle of the atlas,
// one puzzle when small, a grid of sub-puzzles when big.
#include <array>
#include <string>
#include <vector>

namespace Picross {

// One sub-puzzle of a big stage.
struct SplitInfo {
  int w = 0;
  int h = 0;
  int iClearIdx = 0;       // run time: clear slot in the progress chapter
  bool completed = false;  // run time

  SplitInfo() = default;
  SplitInfo(int width, int height) : w(width), h(height) {}
};

struct Stage {
  // "tag_number_columns_rows_English_Korean"
  std::string name;
  int x = 0;
  int y = 0;  // from the atlas's top edge as stored; from its bottom edge after ReSetY
  int w = 0;
  int h = 0;
  std::vector<SplitInfo> splitInfos;  // row-major from the top-left; empty for a small stage

  // Filled from name by StageIni.
  int index = 0;
  std::array<std::string, 2> name2;  // display name: English, Korean
  int xCount = 0;
  int yCount = 0;

  // Run time only.
  int iClearIdx = 0;
  int iSelBigSplit = 0;
  bool completed = false;

  bool IsBig() const { return !splitInfos.empty(); }
  void StageIni();
  // Converts y to a bottom-left origin on an atlas of the given height.
  void ReSetY(int atlasHeight);
  // For a big stage: true, and the stage marked completed, when every sub-puzzle is.
  bool IsCompleted();
};

struct Chapter {
  std::array<std::string, 2> name;  // English, Korean
  std::array<std::string, 2> info;  // story, lines separated by "\n"
  int index = 0;                    // 1 to 10
  std::vector<Stage> stages;        // stage n at position n - 1

  bool IsCompleted() const;
};

}  // namespace Picross
