#pragma once
// The range of every stored integer preference. A value outside it (a hand-edited or damaged
// file) would index tables or steer the progress rules out of bounds.
#include <string>
#include <vector>

struct StoredRange {
  const char* key;
  int lowest;
  int highest;
  bool required = false;              // absent reads as 0, which is then repaired too
  bool outsideReadsAsLowest = false;  // instead of the nearest end (a colour index: picture colours)
};

const std::vector<StoredRange>& StoredRanges();

// Clamps every stored value that lies outside its range into it (or sets the lowest value where
// the range says so) and returns one line per repaired key ("iBColor -3 is outside 0 to 5; using
// 0"). Absent keys stay absent, except the progress chapter, which the game cannot do without.
std::vector<std::string> RepairStoredRanges();
