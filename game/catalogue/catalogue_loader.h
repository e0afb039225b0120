#pragma once
// Reading the chapter records and checking them. Content ships with the game, so a damaged
// record is reported in full (file, stage, field) rather than guessed around.
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/picture.h"
#include "engine/platform/resources.h"
#include "game/catalogue/chapter.h"
#include "puzzle/chapters.h"

namespace Picross {

inline constexpr int kChapterCount = puzzle::kChapterCount;
inline constexpr const char* kChapterFolder = "JsonFiles/Chapter";
inline constexpr const char* kAtlasPath = "atlas.png";  // below the asset root
inline constexpr int kDefaultMaxSplit = 280;

struct ContentProblem {
  std::string file;   // file name of the record, or of the atlas
  int chapter = 0;    // chapter the problem belongs to; 0 when the record could not be placed
  std::string stage;  // e.g. "stage 3 (tag_3_1_1_Cat_고양이)"; empty for the chapter itself
  std::string field;  // e.g. "splitInfos[2].w"
  std::string message;
  std::string ToString() const;
};

struct Catalogue {
  std::vector<std::optional<Chapter>> chapters;  // kChapterCount slots; slot i holds index i + 1
  std::vector<ContentProblem> problems;
  std::vector<ContentProblem> warnings;  // worth a log line, not a refusal (two records of one index)
};

// Reads every text as one chapter, in the given order (a later text with the same index
// replaces an earlier one, with a warning naming both files), runs StageIni and ReSetY on every stage and checks every
// record against the atlas and the clear list length maxSplit. atlas may be null (reported).
Catalogue ReadCatalogue(const std::vector<engine::TextAsset>& texts, const engine::Picture* atlas, int maxSplit);

// Problems for every empty slot among chapters 1 to lastChapter.
std::vector<ContentProblem> MissingChapters(const Catalogue& catalogue, int lastChapter);

// The shipped content under the asset root: every record's problems and every missing chapter.
// Empty when the content is sound; `ravelune --check-content` prints these.
// The warnings, when asked for, go to warnings.
std::vector<ContentProblem> CheckContent(int maxSplit = kDefaultMaxSplit,
                                         std::vector<ContentProblem>* warnings = nullptr);

// The problems that must stop the game from starting: those of the chapters a player with this
// stored progress chapter can reach (1 to min(progress, 10)), their absence, and a missing atlas.
std::vector<ContentProblem> CheckReachableContent(int progressChapter, int maxSplit = kDefaultMaxSplit);

// The most clear slots any readable chapter record of the shipped content takes; nullopt when
// the content has no chapter folder (a test scene). The clear list must hold that many.
std::optional<int> MostClearSlots();

// The longest clear list the game accepts (the scene's GameManager.iMaxSplit).
inline constexpr int kMostClearSlots = 4096;

// Why a clear list of maxSplit entries cannot hold the shipped content's progress ("" when it
// can): fewer than the largest chapter's slots, or more than kMostClearSlots.
std::string MaxSplitProblem(int maxSplit);

// One problem per line.
std::string FormatContentProblems(const std::vector<ContentProblem>& problems);

}  // namespace Picross
