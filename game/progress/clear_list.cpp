/*
 * Converts the clear list between its stored text and one token per slot, and counts the solved
 * slots.
 */
#include "game/progress/clear_list.h"

#include <algorithm>

#include "game/catalogue/text_tokens.h"

std::vector<std::string> EmptyClearList(int maxSplit) { return std::vector<std::string>(std::max(maxSplit, 0), "0"); }

std::string JoinClearList(const std::vector<std::string>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ',';
    text += list[i];
  }
  return text;
}

int CountSolvedSlots(const std::vector<std::string>& list, int maxSplit) {
  int solved = 0;
  for (int i = 0; i < maxSplit && i < static_cast<int>(list.size()); ++i) solved += list[i] == "1";
  return solved;
}

StoredClearList ReadClearList(std::string_view stored, int maxSplit) {
  // Starting from all "0" means a missing or unreadable token needs no further step.
  StoredClearList result{EmptyClearList(maxSplit), ""};
  std::vector<std::string_view> tokens = SplitTokens(stored, ',');
  int unreadable = 0;
  for (int i = 0; i < static_cast<int>(tokens.size()) && i < maxSplit; ++i) {
    // With maxSplit 4, "1,x,1" becomes 1,0,1,0, and the problem names both the 3 entries and the 1
    // unreadable token.
    if (tokens[i] == "0" || tokens[i] == "1")
      result.list[i] = std::string(tokens[i]);
    else
      ++unreadable;
  }
  // Surplus tokens are reported through this count; their contents are not examined.
  if (static_cast<int>(tokens.size()) != maxSplit)
    result.problem = "has " + std::to_string(tokens.size()) + " entries instead of " + std::to_string(maxSplit);
  if (unreadable) {
    if (!result.problem.empty()) result.problem += " and ";
    result.problem += std::to_string(unreadable) + " entries other than \"0\" or \"1\"";
  }
  return result;
}
