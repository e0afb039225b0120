#pragma once
// The chapter records the game loads from JsonFiles/Chapter: reading them for the checker and
// writing them for the picture tool. Stage names are "tag_number_columns_rows_English_Korean".
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace puzzle {

struct PieceSize {
  int w = 0, h = 0;
};

struct StageRecord {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // on the atlas, y from the top edge as stored
  std::vector<PieceSize> splitInfos;

  // From the name; `name_ok` is false when it has not six tokens or tokens 1-3 are not numbers.
  bool name_ok = false;
  int number = 0, xCount = 0, yCount = 0;
  std::array<std::string, 2> display;  // English, Korean

  bool IsBig() const { return !splitInfos.empty(); }
};

struct ChapterRecord {
  std::string file;  // for messages
  int index = 0;
  std::array<std::string, 2> name, info;
  std::vector<StageRecord> stages;
};

std::string StageName(const std::string& tag, int number, int columns, int rows, const std::string& english,
                      const std::string& korean);
// Splits a name into its fields (see StageRecord::name_ok).
void ParseStageName(StageRecord& stage);

// Reads one record; on a malformed text returns false with the reason in error.
bool ReadChapterRecord(const std::string& text, ChapterRecord& record, std::string* error);
nlohmann::ordered_json ChapterRecordJson(const ChapterRecord& record);

// Rectangle of piece k of a big stage (or of the whole small stage for k = -1), top-left origin.
struct PieceRect {
  int x = 0, y = 0, w = 0, h = 0;
};
PieceRect PieceRectOf(const StageRecord& stage, int k);

}  // namespace puzzle
