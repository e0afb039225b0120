#pragma once
// The cloud copy of the progress: progress chapter, clear list and the version of the content
// the list's slots belong to, joined by "_". Copies written before content versions hold "0"
// there, which stands for the first version.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/content_versions.h"

std::string MakeCloudText(int progressChapter, std::string_view clearInfo, int contentVersion);

struct CloudProgress {
  int chapter = 0;                     // 1 to 11
  std::vector<std::string> clearList;  // maxSplit tokens of "0" or "1"
  int contentVersion = 1;              // whose slots the list counts
};

// nullopt, with the reason in rejection, unless the text has exactly three fields, a decimal
// chapter from 1 to 11, at least maxSplit clear-list entries, the first maxSplit of them
// "0" or "1" (later entries are not read), and a decimal content version.
std::optional<CloudProgress> ParseCloudText(std::string_view text, int maxSplit, std::string* rejection);

enum class CloudMerge {
  KeepLocal,         // local progress is newer or has at least as many solved slots
  TakeNewerChapter,  // the cloud is in a later chapter: take its chapter and list, drop saves
  TakeMoreClears,    // same chapter, more solved slots in the cloud: take its list
};

CloudMerge DecideCloudMerge(int localChapter, const std::vector<std::string>& localList, const CloudProgress& cloud,
                            int maxSplit);
