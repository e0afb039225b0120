#pragma once
// The clear list of the progress chapter: one "0"/"1" token per clear slot, joined by ",".
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> EmptyClearList(int maxSplit);
std::string JoinClearList(const std::vector<std::string>& list);
// Number of "1" entries among the first maxSplit.
int CountSolvedSlots(const std::vector<std::string>& list, int maxSplit);

struct StoredClearList {
  std::vector<std::string> list;  // always maxSplit tokens of "0" or "1"
  std::string problem;            // what had to be repaired; empty when the text was sound
};

// Splits a stored clear list. A list with the wrong number of tokens, or tokens other than "0"
// and "1", is repaired: readable tokens keep their slot, the rest become "0", and the list is
// cut or padded to maxSplit.
StoredClearList ReadClearList(std::string_view stored, int maxSplit);
