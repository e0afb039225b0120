#pragma once
// Progress stored on an older version of the content follows its stages to the slots of the
// current one. Each version's slots are described by a file of JsonFiles/ContentVersions (the
// picture tool writes a new one whenever it moves, recuts or redraws a stage); a stage is known
// by its chapter and English name, a slot by its stage and piece number.
#include <map>
#include <string>
#include <vector>

#include "puzzle/content_layout.h"

// The content the progress was stored on; absent on progress older than versioned content.
inline constexpr const char* kContentVersionKey = "iContentVersion";
inline constexpr int kFirstContentVersion = 1;

struct ContentVersions {
  std::map<int, puzzle::ContentLayout> layouts;  // by version
  std::vector<std::string> problems;             // unreadable files, for the log
  int Current() const { return layouts.empty() ? 0 : layouts.rbegin()->first; }
};

// Every version file under the asset root; none when the content has no such folder.
ContentVersions LoadContentVersions();

struct MappedProgress {
  std::vector<std::string> clearList;  // maxSplit entries, in the current slots
  std::map<int, int> savesMoved;       // old slot -> new slot of saved boards that still fit
  std::vector<std::string> dropped;    // one line per clear or saved board left behind
  int kept = 0;                        // clears carried over
  int slots = 0;                       // the chapter's slots in the new layout
  // Every slot solved: nothing is left to clear, so the chapter must be counted complete.
  bool ChapterComplete() const { return slots > 0 && kept >= slots; }
};

// Maps chapter's clear list (and which slots have a saved board) from one layout to another.
// A clear follows its piece even when the picture was redrawn; a saved board only when the
// piece's solution is the same, since its marks belong to that picture.
MappedProgress MapProgress(const puzzle::ContentLayout& from, const puzzle::ContentLayout& to, int chapter,
                           const std::vector<std::string>& clearList, const std::vector<int>& savedSlots,
                           int maxSplit);
