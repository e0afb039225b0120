#pragma once
// The direct way into a puzzle (the program's --play CHAPTER:STAGE[:PIECE]): opens it as the
// stage list would, with the normal progress rules, skipping the title and the map.
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/chapter.h"

// Why the puzzle cannot be opened from these chapters ("" when it can); `progress` is the
// progress chapter, or 0 when it is not known yet (chapters beyond it are locked).
std::string DirectPlayProblem(const std::vector<std::optional<Picross::Chapter>>& chapters, int progress,
                              int chapter, int stage, int piece);

// Opens the puzzle now. Needs the main scene's managers with the catalogue loaded. `piece`
// counts a big stage's sub-puzzles from 1; 0 takes the first unsolved one. Chapters beyond
// the progress chapter are locked. False, with the reason in error, when it cannot be opened.
bool OpenPuzzleDirectly(int chapter, int stage, int piece, std::string& error);

// Opens the puzzle once the main scene has started (the catalogue loaded and the title shown,
// or a second after the catalogue when the scene shows no title). A puzzle that cannot be
// opened is reported in the log and the program ends with exit status 2.
void ScheduleDirectPlay(int chapter, int stage, int piece);
