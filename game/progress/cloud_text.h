#pragma once
// The cloud copy of the progress: progress chapter, clear list and a reserved "0", joined by "_".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string MakeCloudText(int progressChapter, std::string_view clearInfo);

struct CloudProgress {
  int chapter = 0;                     // 1 to 11
  std::vector<std::string> clearList;  // maxSplit tokens of "0" or "1"
};

// nullopt, with the reason in rejection, unless the text has exactly three fields, a decimal
// chapter from 1 to 11 and at least maxSplit clear-list entries, the first maxSplit of them
// "0" or "1" (later entries are not read).
std::optional<CloudProgress> ParseCloudText(std::string_view text, int maxSplit, std::string* rejection);

enum class CloudMerge {
  KeepLocal,         // local progress is newer or has at least as many solved slots
  TakeNewerChapter,  // the cloud is in a later chapter: take its chapter and list, drop saves
  TakeMoreClears,    // same chapter, more solved slots in the cloud: take its list
};

CloudMerge DecideCloudMerge(int localChapter, const std::vector<std::string>& localList, const CloudProgress& cloud,
                            int maxSplit);
