/*
 * Writes progress as one line of text, reads such a line back and decides whether the cloud or the
 * local progress wins. Parsing gives either a fully checked CloudProgress or a reason, so the
 * merge decision can compare its chapter and list without further checks. The decision only names
 * the outcome; applying it is left to the caller.
 */
#include "game/progress/cloud_text.h"

#include <algorithm>

#include "game/catalogue/text_tokens.h"
#include "game/progress/clear_list.h"

namespace {
// The rejection text in ParseCloudText spells this limit out as 11, so the two must change
// together.
constexpr int kLastProgressChapter = 11;  // chapter 10 solved
}

std::string MakeCloudText(int progressChapter, std::string_view clearInfo, int contentVersion) {
  return std::to_string(progressChapter) + "_" + std::string(clearInfo) + "_" + std::to_string(contentVersion);
}

std::optional<CloudProgress> ParseCloudText(std::string_view text, int maxSplit, std::string* rejection) {
  auto reject = [&](std::string why) -> std::optional<CloudProgress> {
    if (rejection) *rejection = std::move(why);
    return std::nullopt;
  };
  std::vector<std::string_view> parts = SplitTokens(text, '_');
  if (parts.size() != 3) return reject("has " + std::to_string(parts.size()) + " \"_\"-separated fields, not 3");
  std::optional<int> chapter = ParseDecimal(parts[0]);
  if (!chapter || *chapter < 1 || *chapter > kLastProgressChapter)
    return reject("chapter \"" + std::string(parts[0].substr(0, 16)) + "\" is not a number from 1 to 11");
  std::vector<std::string_view> tokens = SplitTokens(parts[1], ',');
  if (static_cast<int>(tokens.size()) < maxSplit)
    return reject("clear list has " + std::to_string(tokens.size()) + " entries, fewer than " +
                  std::to_string(maxSplit));
  std::optional<int> version = ParseDecimal(parts[2]);
  if (!version) return reject("content version \"" + std::string(parts[2].substr(0, 16)) + "\" is not a number");
  // Raises a stored version 0 to the first version, so the result always names a version of 1 or
  // more.
  CloudProgress progress{*chapter, {}, std::max(*version, kFirstContentVersion)};
  progress.clearList.reserve(maxSplit);
  for (int i = 0; i < maxSplit; ++i) {
    if (tokens[i] != "0" && tokens[i] != "1")
      return reject("clear list entry " + std::to_string(i) + " is not \"0\" or \"1\"");
    progress.clearList.emplace_back(tokens[i]);
  }
  return progress;
}

CloudMerge DecideCloudMerge(int localChapter, const std::vector<std::string>& localList, const CloudProgress& cloud,
                            int maxSplit) {
  if (localChapter < cloud.chapter) return CloudMerge::TakeNewerChapter;
  if (localChapter > cloud.chapter) return CloudMerge::KeepLocal;
  // Lists are compared by count, not slot by slot: local 1,0,0 against cloud 0,1,1 is 1 < 2 and
  // takes the cloud's list. A tie keeps the local one.
  return CountSolvedSlots(localList, maxSplit) < CountSolvedSlots(cloud.clearList, maxSplit)
             ? CloudMerge::TakeMoreClears
             : CloudMerge::KeepLocal;
}
